// Turns the single touches on an object into "multitouch" events that carry all the fingers on it.
// A mouse is one finger only, so on the simulator each stays where it was left, as a dot, until that dot is tapped.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

struct TouchPoint {
    int id = 0;
    Point position;  // in content coordinates
};

struct MultitouchEvent : Event {
    MultitouchEvent(TouchPhase eventPhase, std::vector<TouchPoint> points)
        : Event("multitouch"), phase(eventPhase), list(std::move(points)) {}

    TouchPhase phase;
    std::vector<TouchPoint> list;  // in the order in which the fingers came down
};

/// The dots are drawn in `trackGroup`, or on the stage, and go with the object.
void activeMultitouch(const Ref<DisplayObject>& object, const Ref<Group>& trackGroup = {});
/// Tracks what was touched, from the next finger on.
inline void multitouchListener(const Touch& touch) {
    activeMultitouch(touch.target);
}

}  // namespace frostfin
