// A player's hand on the headless window. Gestures are in content coordinates, reach the app as raw window events,
// and step the frames that they take.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/time.h"
#include "platform/window.h"

namespace frostfin {

namespace platform {
class Headless;
}

class Hand {
public:
    static constexpr Millis kDragTime = 300ms;

    /// `step` runs one frame; by default it steps the running engine.
    explicit Hand(platform::Headless& headless, std::function<void()> step = {});

    void step(int frames = 1);
    /// Steps until so much time has passed.
    void run(Millis time);
    /// Returns whether the condition came to hold within the limit.
    bool runUntil(const std::function<bool()>& condition, Millis limit = 10s);

    // Each of these takes one frame.
    void press(Point point, int finger = 0);
    void moveTo(Point point, int finger = 0);
    void lift(int finger = 0);
    void tilt(double xGravity, double yGravity);
    void pressKey(Key key);
    void type(const std::string& text);

    void tap(Point point);
    /// Moves a finger that is down along a straight line.
    void slideTo(Point point, Millis time = kDragTime, int finger = 0);
    void drag(Point from, Point to, Millis time = kDragTime);
    /// Presses at the first point, passes through the others and lifts.
    void trace(const std::vector<Point>& path, Millis timePerLeg = kFrameTime);

private:
    void touch(TouchPhase phase, Point point, int finger);
    void send(platform::InputEvent event);

    platform::Headless& pHeadless;
    std::function<void()> pStep;
    std::map<int, Point> pFingers;
};

}  // namespace frostfin
