// A knob that the child slides along a straight track, as the colour slider's brightness and the level choosers
// have it. It tells where it stands, from 0 at the left end to 1 at the right, while it moves and when it is let go;
// with stops, it settles on the nearest when let go.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

class gameabstract;

class Slider {
public:
    struct Rules {
        double left = 0, right = 1;  // the knob's x at the two ends, in its parent
        int stops = 0;               // 0: it stays wherever it is let go; 2 or more: evenly spaced, ends included
        std::function<void(double)> onMove, onRelease;
    };

    /// The knob starts at the left end. It answers while the game's input is open; a finger that holds it may end
    /// its slide whatever happens meanwhile, so that it is never left held.
    Slider(gameabstract& game, Ref<DisplayObject> knob, Rules rules);
    Slider(const Slider&) = delete;

    /// From 0 to 1.
    double value() const;
    void setValue(double value);
    /// The stop that the knob stands on, from 0; -1 without stops.
    int stop() const;

private:
    void follow(const Touch& touch);
    double snapped(double value) const;

    gameabstract& pGame;
    Ref<DisplayObject> pKnob;
    Rules pRules;
    double pGrabOffset = 0;
};

}  // namespace frostfin
