/*
 * Moves a finger along an arc by rotating the whole group about the centre, with sweep() and
 * turnBack() starting each other in turn.
 */
#include "core/libs/instructions/circulardrag.h"

#include "core/libs/autosizedimage.h"

namespace frostfin::instructions {

void circulardrag::init() {
    setPosition(pArc.center);
    pFinger = newAutoSizedImage(self<Group>(), kFolder + "dragicon.png", Size{109, 96}, polar(pArc.radius, pArc.angle));
    alpha = 0;
    isVisible = false;
}

void circulardrag::startAnimation(Millis) {
    restart();
    rotation = pFinger->rotation = 0;
    sweep();
}

void circulardrag::sweep() {
    animate({.alpha = 1, .time = kFade});
    turnTo(pArc.maxangle, easing::inOutQuad, [this] { turnBack(); });
}

void circulardrag::turnBack() {
    animate({.alpha = 0, .time = kFade});
    turnTo(0, easing::linear, [this] { sweep(); });
}

// With the group at 90 the finger is at -90 inside it, hence upright. Both tweens need the same
// time, delay and curve, or it would tilt on the way.
void circulardrag::turnTo(double angle, Easing curve, Callback then) {
    const Millis time = pArc.duration + kFade;
    tween(pFinger, {.rotation = -angle, .time = time, .delay = kFade, .easing = curve});
    animate({.rotation = angle, .time = time, .delay = kFade, .easing = curve, .onComplete = std::move(then)});
}

}  // namespace frostfin::instructions
