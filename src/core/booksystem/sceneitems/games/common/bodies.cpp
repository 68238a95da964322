/*
 * Turns an element's attributes into body options, and makes transparent rectangles that serve as
 * walls or as shapes still without a body.
 */
#include "core/booksystem/sceneitems/games/common/bodies.h"

#include "engine/display/shapes.h"

namespace frostfin {
namespace {

BodyType bodyTypeOf(const XmlNode& element) {
    const auto name = element.attribute("bodytype");
    // An unknown or misspelt type ends as fixed too, without a report.
    return name == "dynamic" ? BodyType::dynamic : name == "kinematic" ? BodyType::kinematic : BodyType::fixed;
}

}  // namespace

BodyOptions materialOf(const XmlNode& element) {
    return {.type = bodyTypeOf(element),
            .density = element.number("density").value_or(1),
            .friction = element.number("friction").value_or(1),
            .bounce = element.number("bounce").value_or(0.5)};
}

Ref<Body> newWall(const Ref<Group>& parent, const Rect& rect) {
    return physics().addBody(newRect(parent, rect, kTransparent), {.type = BodyType::fixed});
}

Ref<DisplayObject> newUnseenBox(const Ref<Group>& parent, const XmlNode& element) {
    // The size has no fallback, whereas a missing rotation means 0. No body is added here, so the
    // caller can set the position first.
    const Size size{element.requiredNumber("width"), element.requiredNumber("height")};
    const Ref<Shape> box = newRect(parent, Rect::around({}, size), kTransparent);
    box->rotation = element.number("rotation").value_or(0);
    return box;
}

}  // namespace frostfin
