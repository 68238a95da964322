/*
 * Loops the hand's animation from the moment it is built, so starting or hiding the hint only
 * switches its visibility.
 */
#include "core/libs/instructions/tap.h"

#include "core/libs/spineobject.h"

namespace frostfin::instructions {

void tap::init() {
    newSpineObject(self<Group>(), {.skeletonFile = kFolder + "hand.json"})->setAnimation(0, "animation", true);
    alpha = 0;
    isVisible = false;
}

void tap::startAnimation(Millis) {
    alpha = 1;
    show();
    toFront();
}

}  // namespace frostfin::instructions
