// The events that display objects and global listeners receive. Positions are content coordinates.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/time.h"
#include "platform/window.h"

namespace frostfin {

class DisplayObject;

struct Touch {
    TouchPhase phase = TouchPhase::began;
    int id = 0;  // the same from "began" to the end of this finger's touch
    Point position, start;
    Millis time{};
    Ref<DisplayObject> target;  // whose listener this is; empty for a global listener
    bool focused = false;       // the target holds this finger's focus

    bool began() const { return phase == TouchPhase::began; }
    bool moved() const { return phase == TouchPhase::moved; }
    /// Lifted, or taken away by the system.
    bool released() const { return !began() && !moved(); }
    /// Taken away, by the system or by a change of scene that blocks input: the finger made no choice.
    bool cancelled() const { return phase == TouchPhase::cancelled; }
};

struct Tap {
    Point position;
    int numTaps = 1;
    Ref<DisplayObject> target;
};

using Tilt = platform::TiltEvent;
using KeyPress = platform::KeyEvent;

/// An event that content can bind by name. One with data derives from this.
struct Event {
    explicit Event(std::string eventName) : name(std::move(eventName)) {}
    virtual ~Event() = default;

    std::string name;
};

}  // namespace frostfin
