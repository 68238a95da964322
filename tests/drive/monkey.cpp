/*
 * Plays at random in one place for a set time, and fails if the way home is then blocked. The loop
 * in romp() alternates a random act with building a frame, and goes back to the place when the
 * play has strayed from it for too long. Targets come from the live display tree, chance comes
 * from the child's own random source, and time is read from now(). For a place in a book, the run
 * ends by following the back button to the main menu.
 */
#include "core/booksystem/bookmanager.h"
#include "core/globals.h"
#include "core/libs/backbutton.h"
#include "drive/commands.h"
#include "engine/display/screen.h"
#include "engine/render/renderer.h"

namespace frostfin {
namespace {

constexpr Millis kLongestAbsence = 4s, kButtonDelay = 1s;
constexpr int kStepsHome = 12;

// Walks the tree from the given object down. An object that is neither visible nor hit-testable is
// left out with all its children, and a listener counts only if its centre lies on the screen.
void collectTouchables(const Ref<DisplayObject>& object, std::vector<Point>& points) {
    if (!object->isVisible && !object->isHitTestable) return;
    if (object->hasTouchListeners() || object->hasTapListeners())
        if (const Point centre = Child::centreOf(object); screen().area().contains(centre)) points.push_back(centre);
    if (const auto group = object.as<Group>())
        for (const auto& child : group->children()) collectTouchables(child, points);
}

// Keeps references to the child and the place, so both must outlive it.
class Monkey {
public:
    Monkey(Child& child, const Place& place) : pChild(child), pPlace(place) {}

    void romp(Millis time) {
        enter();
        for (const Millis end = now() + time; now() < end;) {
            act();
            engine().renderer().buildFrame();
            if (isAtPlace()) pLastSeen = now();
            // Short trips elsewhere are part of the play: last seen at 10 s, the place is opened
            // again only once the clock has passed 14 s.
            if (now() - pLastSeen > kLongestAbsence) enter();
        }
        if (!pPlace.book.empty()) findWayHome();
    }

private:
    void enter() {
        pChild.run(kButtonDelay);  // or a back button that was just let go would lead away again
        open(pChild, pPlace);
        // Read after opening, so isAtPlace() compares with the scene that really came up.
        pScene = scenes().currentName();
        pLastSeen = now();
    }

    bool isAtPlace() const {
        // A special game may move between scenes of its own, so the prefix decides. With no
        // current scene the empty text does not match.
        if (pPlace.isSpecial) return scenes().currentName().value_or("").starts_with("specialgames.");
        return scenes().currentName() == pScene &&
               (pPlace.book.empty() || gBookManager->getCurrentSceneName() == pPlace.id);
    }

    // Mostly on something that listens, or little would ever happen; seldom on the ways out, or no game would get far.
    Point somewhere() {
        Random& whim = pChild.whim;
        std::vector<Point> points;
        collectTouchables(stage(), points);
        const Rect back = gBackButton->pDisplayGroup->contentBounds();
        // Drops what lies right of the button's left edge and less than 100 below its bottom. With
        // left 900 and bottom 80, (950, 150) goes and (950, 190) stays.
        if (whim.chance(0.97))
            std::erase_if(points, [&](Point p) { return p.x > back.left && p.y < back.bottom + 100; });
        // This spot is not filtered, so it can still hit the back button.
        if (points.empty() || whim.chance(0.3))
            return {whim.real(0, screen().content.width), whim.real(0, screen().content.height)};
        return whim.pick(points) + polar(whim.real(0, 20), whim.real(0, 360));
    }

    Millis moment(double longest) { return Millis(pChild.whim.real(0, longest)); }

    void act() {
        // One draw is cut into bands: 35 taps, 65 drags, 75 fumbles, 85 tilts and 95 just waits.
        const int choice = pChild.whim.between(1, 100);
        if (choice <= 40) return pChild.Hand::tap(somewhere());
        if (choice <= 70) {
            const Point from = somewhere();
            return pChild.Hand::drag(from, somewhere(), moment(600));
        }
        if (choice <= 80) return fumble();
        if (choice <= 88) {
            const Point gravity = polar(pChild.whim.real(), pChild.whim.real(0, 360));
            return pChild.tilt(gravity.x, gravity.y);
        }
        pChild.run(moment(1500));
    }

    // Two fingers at once, the first perhaps held through whatever the second sets off.
    void fumble() {
        for (const int finger : {0, 1}) pChild.press(somewhere(), finger);
        for (const int finger : {1, 0}) pChild.slideTo(somewhere(), kFrameTime * 3, finger);
        // 1 - first is the other finger, so both are up again before the next act, whichever is
        // lifted first.
        const int first = pChild.whim.between(0, 1);
        pChild.lift(first);
        pChild.run(moment(1200));
        pChild.lift(1 - first);
    }

    void findWayHome() {
        // The romp may have ended elsewhere, and the way home is to be tried from the place
        // itself.
        if (!isAtPlace()) enter();
        for (int steps = 0; steps < kStepsHome; ++steps) {
            pChild.run(2s);
            if (scenes().currentName() == "scenes.mainmenu") return;
            // A hidden button is not a failure yet. The step then only waits, so a slow scene has
            // all twelve steps, at least 24 s, to let the child out.
            if (gBackButton->pDisplayGroup->isShown()) pChild.tap(gBackButton->pDisplayGroup);
        }
        throw Failure("a dead end: the back button does not lead to the map");
    }

    Child& pChild;
    const Place& pPlace;
    std::optional<std::string> pScene;
    Millis pLastSeen{};
};

}  // namespace

bool monkey(const DriveOptions& options, const Names& names, int frames) {
    return attemptEach(options, choose(listPlaces(options.resources), names),
                       [frames](Child& child, const Place& place) { Monkey(child, place).romp(kFrameTime * frames); });
}

}  // namespace frostfin
