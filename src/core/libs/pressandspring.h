// How everything that can be pressed feels: it squashes under the finger and springs back with a tap sound.
// Use pressAndSpring for the whole gesture, or its two halves where a screen tracks the touch itself.
#pragma once

#include <functional>

#include "core/globals.h"
#include "engine/display/displayobject.h"

namespace frostfin {

inline constexpr Millis kSpringTime = 1000ms;

/// Ends the object's tweens and sets it to 0.8 by 0.7 of its resting scale.
void squash(const Ref<DisplayObject>& object, double restingScale = 1);
/// Silent. Another squash cancels `onSprung`.
Handle springBack(const Ref<DisplayObject>& object, Millis time = kSpringTime, double restingScale = 1,
                  std::function<void()> onSprung = {});
void playTapSound();

struct PressOptions {
    Millis time = kSpringTime;
    double restingScale = 1;
    Ref<DisplayObject> squashed;      // default: the object that is touched
    bool silent = false;              // no tap sound
    std::function<bool()> isEnabled;  // asked at each press; a refused touch is still consumed
    std::function<void()> onPress, onRelease;
    std::function<void()> action;  // runs `delay` after the release, unless the object is pressed again first
    Millis delay = 0ms;
};

/// Consumes the object's touches and holds the focus while it is pressed, so a release outside it, or a cancelled
/// touch, still counts. The callbacks end with the object.
Handle pressAndSpring(const Ref<DisplayObject>& object, PressOptions options);
/// The same gesture as a touch listener, for whoever binds it: a game binds it through its input gate.
std::function<bool(const Touch&)> pressListener(PressOptions options);

}  // namespace frostfin
