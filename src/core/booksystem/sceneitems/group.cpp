/*
 * Builds the container's own group; where the element gives a size, an invisible rectangle around
 * the origin lets that whole area take taps.
 */
#include "core/booksystem/sceneitems/group.h"

#include "engine/display/shapes.h"

namespace frostfin {
namespace {

const ItemRegistration<group> registration("group");

}  // namespace

Ref<Group> group::build(const ItemSource& source) {
    baseClassBuild(source);
    if (const auto size = pItemXML.size()) {
        const auto area = newRect(pDisplayGroup, Rect::around({}, *size));
        area->alpha = 0;
        area->isHitTestable = true;
    }
    return pDisplayGroup;
}

}  // namespace frostfin
