/*
 * Compares the fingers with where they were at the last step and applies the difference to the
 * object's position, rotation and scale. The previous points are all that is kept between steps,
 * so an empty list makes the next one a mere starting point. The limits come after the change.
 */
#include "core/libs/pinchzoom.h"

#include "engine/display/screen.h"

namespace frostfin {
namespace {

// Needs at least one point, since it divides by their number.
Point centreOf(const std::vector<TouchPoint>& points) {
    Point sum;
    for (const TouchPoint& point : points) sum = sum + point.position;
    return sum / points.size();
}

// An extent of 1500 on a screen of 1000 keeps the middle between 250 and 750. A smaller object
// moves freely, and the test also keeps the clamp's bounds in order.
double keptCovering(double middle, double extent, double screenExtent) {
    return extent > screenExtent ? std::clamp(middle, screenExtent - extent / 2, extent / 2) : middle;
}

}  // namespace

void PinchZoom::doPinchZoom(DisplayObject& object, const std::vector<TouchPoint>& points) {
    if (!points.empty() && points.size() == pPrevious.size() && object.parent()) {
        const auto [factor, rotation] = changeTo(points);
        // The arm from the fingers' old centre to the object grows and turns with it, so the spot
        // under the fingers stays there. An arm of 100 to the right and a factor of 1.5 put the
        // object 150 to the right of the new centre.
        const Point arm = object.parent()->localToContent(object.position()) - centreOf(pPrevious);
        if (!pOptions.suppressTranslation)
            object.setPosition(object.parent()->contentToLocal(centreOf(points) + rotated(arm * factor, rotation)));
        object.rotation += rotation;
        object.xScale *= factor;
        object.yScale *= factor;
        limitScale(object);
        object.x = keptCovering(object.x, object.width() * object.xScale, screen().content.width);
        object.y = keptCovering(object.y, object.height() * object.xScale, screen().content.height);
    }
    pPrevious = points;
}

PinchZoom::Change PinchZoom::changeTo(const std::vector<TouchPoint>& points) const {
    const Point centre = centreOf(points), oldCentre = centreOf(pPrevious);
    Change sum{0, 0};
    for (const TouchPoint& point : points) {
        const auto twin = std::ranges::find(pPrevious, point.id, &TouchPoint::id);
        // Fingers are matched by id, not by place in the list. One without a twin is compared with
        // itself and adds a factor of 1 and no turn.
        const Point arm = point.position - centre, oldArm = twin == pPrevious.end() ? arm : twin->position - oldCentre;
        // A finger on the centre has neither a distance to compare nor a direction.
        const bool isOnCentre = arm.length() == 0 || oldArm.length() == 0;
        sum.factor += isOnCentre ? 1 : arm.length() / oldArm.length();
        sum.rotation += isOnCentre ? 0 : angleDifference(angleBetween({}, oldArm), angleBetween({}, arm));
    }
    // Means over the fingers: two that go from 100 to 120 apart have arms of 50 and then 60, so
    // the factor is 1.2. A single finger is its own centre and can only move the object.
    return {pOptions.suppressScaling ? 1 : sum.factor / points.size(),
            pOptions.suppressRotation ? 0 : sum.rotation / points.size()};
}

void PinchZoom::limitScale(DisplayObject& object) const {
    if (pOptions.minScale && object.xScale < *pOptions.minScale)
        object.setScale(*pOptions.minScale);
    else if (pOptions.maxScale && object.xScale > *pOptions.maxScale)
        object.setScale(*pOptions.maxScale);
}

void makePinchable(const Ref<DisplayObject>& object, const Ref<Group>& trackGroup, PinchOptions options) {
    activeMultitouch(object, trackGroup);
    object->addEventListener("multitouch", [&zoomed = *object, zoom = PinchZoom(options)](const Event& event) mutable {
        const auto& fingers = static_cast<const MultitouchEvent&>(event);
        // When a finger comes or goes, their centre jumps. Forgetting the old points first keeps
        // the object from jumping too.
        if (fingers.phase != TouchPhase::moved) zoom.doPinchZoom(zoomed, {});
        if (fingers.phase != TouchPhase::ended) zoom.doPinchZoom(zoomed, fingers.list);
    });
}

}  // namespace frostfin
