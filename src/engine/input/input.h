// Turns the window's raw events into touches and taps, sends them front to back through the objects hit
// and then to the global listeners, and keeps each finger's focus.
#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/input/events.h"

namespace frostfin {

class Input {
public:
    Signal<bool(const Touch&)> touches;  // those that no object consumed
    Signal<bool(const Tap&)> taps;
    Signal<bool(const KeyPress&)> keys;
    Signal<void(const std::string&)> typed;
    Signal<void(const Tilt&)> tilts;

    /// The rest of this finger's touch goes to the object alone. It lapses when the touch ends or the object goes.
    void setFocus(const Ref<DisplayObject>& object, const Touch& touch);
    void releaseFocus(const Touch& touch);
    void releaseAllFocus();

    /// While it is off, only the first finger counts.
    void setMultitouch(bool on);

    /// The objects that a finger at this point would hit, front to back.
    std::vector<Ref<DisplayObject>> objectsAt(Point point) const;
};

Input& input();

}  // namespace frostfin
