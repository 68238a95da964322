/*
 * Moves a stack of pictures sideways to imitate a camera. Every movement, whether by finger, by
 * glide or on the way back, goes through moveScenario(), which keeps the camera within its range.
 * onDragScenario() sets the dragging state and the speed, and drift() acts on them each time it is
 * called: it glides after a release, returns when idle and does nothing while a finger holds the
 * landscape.
 */
#include "core/booksystem/sceneitems/games/arcade/slingshotscenery.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/bodies.h"
#include "engine/input/input.h"

namespace frostfin::arcade {
namespace {

constexpr double kReturnSpeed = 100, kGlideBraking = 1;  // units a frame
constexpr Millis kLookTime = 1000ms;

}  // namespace

void SlingshotScenery::init() {
    pScenario.required("item");
    for (const XmlNode& element : pScenario.children("item"))
        if (!element.flag("frontgroup")) addItem(element);
    // Made between the two loops, because later children are drawn in front: the game hides the
    // back pictures and is hidden by the front ones.
    pBulletGroup = newGroup(self<Group>());
    pScenarioItems.push_back({pBulletGroup});
    for (const XmlNode& element : pScenario.children("item"))
        if (element.flag("frontgroup")) addItem(element);
}

void SlingshotScenery::addItem(const XmlNode& element) {
    const Ref<Image> picture = newImageFromXML(element, pResourcePath, self<Group>());
    if (!picture) throw XmlError("an item of <scenario> names no picture");
    picture->xScale = element.number("xscale").value_or(1);
    picture->yScale = element.number("yscale").value_or(1);
    if (element.flag("physics")) physics().addBody(picture, materialOf(element));
    pScenarioItems.push_back({picture, picture->x, element.number("deep").value_or(1)});
}

void SlingshotScenery::moveScenario(double worldX) {
    pScenarioOffset = std::min(std::max(worldX, kCanvasCentre.x), pFarthestOffset);
    // Places are worked out from the start, not from the last frame, so no error builds up. With
    // the camera 200 along, an item of depth 0.5 stands 100 to the left of its start.
    for (const auto& [object, startX, deep] : pScenarioItems)
        object->x = startX - (pScenarioOffset - kCanvasCentre.x) * deep;
}

void SlingshotScenery::onDragScenario(const Touch& touch) {
    if (touch.began()) {
        input().setFocus(touch.target, touch);
        pDragging = Dragging::held;
        pSpeed = 0;
        // The wait left over from an earlier glide would otherwise turn the state to idle under
        // the finger and pull the landscape away.
        pDragTimer.cancel();
    } else if (!touch.focused) {
        return;
    } else if (touch.moved()) {
        pSpeed = touch.position.x - pFingerX;
        moveScenario(pScenarioOffset - pSpeed);
    } else {
        pDragging = Dragging::gliding;
    }
    pFingerX = touch.position.x;
}

void SlingshotScenery::drift() {
    if (pDragging == Dragging::idle) moveScenario(pScenarioOffset - kReturnSpeed);
    if (pDragging == Dragging::gliding) glide();
}

void SlingshotScenery::glide() {
    // The clamp ends the braking at exactly 0 from either direction: 5 becomes 4, and 0.4 becomes
    // 0. The comparison below relies on that.
    pSpeed -= std::clamp(pSpeed, -kGlideBraking, kGlideBraking);
    moveScenario(pScenarioOffset - pSpeed);
    // The glide is still called every frame while the landscape stands, so the check on the timer
    // keeps the wait from starting afresh each time.
    if (pSpeed == 0 && !pDragTimer.isActive()) pDragTimer = after(kLookTime, [this] { pDragging = Dragging::idle; });
}

}  // namespace frostfin::arcade
