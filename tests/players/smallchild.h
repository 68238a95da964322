// The pace and the aim of a five-year-old, for the autoplayers of games of skill:
// a game that they win in this way is one that a child can win.
#pragma once

#include "drive/child.h"
#include "engine/display/screen.h"

namespace frostfin {

inline constexpr Millis kReactionTime = 900ms;  // with the way of the finger

/// How far off the finger is this time.
inline Point wobble(Child& child) {
    constexpr double kFarthest = 35;
    const double miss = child.whim.real(0, kFarthest);
    return polar(miss, child.whim.real(0, 360));
}

/// Asked once a frame: whether the child takes in anew where things are, as it does about three times a second.
inline bool looksAgain(Child& child) {
    return child.whim.chance(0.1);
}

/// Taps near the object once the child has reacted to it, unless it has left the screen by then.
inline void tapLate(Child& child, const Ref<DisplayObject>& object, Millis delay = kReactionTime) {
    child.run(delay);
    const Point point = Child::centreOf(object) + wobble(child);
    if (screen().area().contains(point)) child.tap(point);
}

}  // namespace frostfin
