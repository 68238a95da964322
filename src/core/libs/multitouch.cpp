/*
 * Gives each finger that lands on the tracked object a dot of its own, which takes the focus, and
 * sends the object the whole list of points after each change. The object's own listener acts only
 * on the beginning of a touch; the moves and the end are handled by the dot. On the simulator the
 * dot can be seen and outlives the release, so one mouse can place several fingers.
 */
#include "core/libs/multitouch.h"

#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace frostfin {
namespace {

constexpr double kDotRadius = 25, kDotOutline = 5, kSimulatorAlpha = 0.5;
constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

/// Kept by the listeners of the object that it tracks.
class Tracker {
public:
    Tracker(DisplayObject& target, const Ref<Group>& trackGroup) : pTarget(target), pDots(newGroup(trackGroup)) {}

    void addFinger(const Touch& touch) {
        const auto dot = newCircle(pDots, pDots->contentToLocal(touch.position), kDotRadius, kRed);
        dot->stroke = kBlue;
        dot->strokeWidth = kDotOutline;
        dot->alpha = device().isSimulator ? kSimulatorAlpha : 0;
        // On a device the dot has an alpha of 0 and must still receive the finger's touches.
        dot->isHitTestable = true;
        dot->onTouch([this, id = touch.id](const Touch& next) { return follow(id, next); });
        dot->onTap([this, id = touch.id](const Tap& tap) { return removeFinger(id, tap.target); });
        input().setFocus(dot, touch);
        pPoints.push_back({touch.id, touch.position});
        report(TouchPhase::began);
    }

    void removeDots() { pDots->removeSelf(); }

private:
    bool follow(int id, const Touch& touch) {
        // A dot left behind on the simulator can be grabbed again, which takes the focus anew. A
        // touch without the focus is consumed but moves nothing.
        if (touch.began())
            input().setFocus(touch.target, touch);
        else if (!touch.focused)
            return true;
        touch.target->setPosition(pDots->contentToLocal(touch.position));
        std::ranges::find(pPoints, id, &TouchPoint::id)->position = touch.position;
        if (touch.released() && !device().isSimulator) return removeFinger(id, touch.target);
        report(TouchPhase::moved);
        return true;
    }

    bool removeFinger(int id, const Ref<DisplayObject>& dot) {
        // The point goes before the report, so an "ended" event lists the fingers that remain, and
        // none after the last one.
        std::erase_if(pPoints, [id](const TouchPoint& point) { return point.id == id; });
        dot->removeSelf();
        report(TouchPhase::ended);
        return true;
    }

    void report(TouchPhase phase) { pTarget.dispatchEvent(MultitouchEvent(phase, pPoints)); }

    DisplayObject& pTarget;
    Ref<Group> pDots;
    std::vector<TouchPoint> pPoints;
};

}  // namespace

void activeMultitouch(const Ref<DisplayObject>& object, const Ref<Group>& trackGroup) {
    const auto tracker = std::make_shared<Tracker>(*object, trackGroup);
    // The dots' listeners hold a plain pointer to the tracker, so the dots have to go when the
    // object does.
    object->onRemove([tracker] { tracker->removeDots(); });
    object->onTouch([tracker](const Touch& touch) {
        if (touch.began()) tracker->addFinger(touch);
        return touch.began();
    });
}

}  // namespace frostfin
