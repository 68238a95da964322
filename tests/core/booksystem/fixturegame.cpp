/*
 * Builds the square, which reports each tap as a step out of two and the second also as a win, and
 * registers it under the name that book files use.
 */
#include "fixturegame.h"

#include "engine/display/shapes.h"

namespace frostfin {
namespace {

const ItemRegistration<twotaps> registration("fixture.twotaps");

}  // namespace

Ref<Group> twotaps::build(const ItemSource& source) {
    baseClassBuild(source);
    newRect(pDisplayGroup, Rect::around({}, {200, 200}))->onTap([this](const Tap&) {
        pDisplayGroup->dispatchEvent(IterationEvent("gameIterationOK", ++pTaps, 2));
        if (pTaps == 2) pDisplayGroup->dispatchEvent(GameCompletedEvent({.score = 7}));
        return true;
    });
    // Thrown only now, when the group and square exist, so destroying a half-built item is tested.
    if (pItemXML.attribute("build") == "throw") throw XmlError("half built");
    return pItemXML.attribute("build") == "nothing" ? nullptr : pDisplayGroup;
}

}  // namespace frostfin
