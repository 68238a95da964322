// Keeps the fixed frames in step with the wall clock. A short hold-up is made good with extra steps;
// a long one is written off, so that the game never races to catch up.
// While the screen rests, the loop wakes for every other step and runs two at once, as most of what a still screen
// costs is waking. What then starts to move, or a touch, is seen at most a step later, and ends the rest.
#pragma once

#include <chrono>

#include "platform/window.h"

namespace frostfin::platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kPeriod = Clock::duration(std::chrono::seconds(1)) / kPollsPerSecond;
    static constexpr int kMostStepsAtOnce = 4;
    static constexpr int kStepsAtRest = 2;

    /// A screen rests once it has stood still with nobody at it for this many steps: a second.
    static constexpr bool isRest(int stillSteps) { return stillSteps >= kPollsPerSecond; }

    explicit FramePacer(Clock::time_point start) : pNextStep(start) {}

    /// When to wake for the next steps: at the next one, or while resting at the one after it.
    Clock::time_point nextWake(bool resting) const { return pNextStep + (resting ? kStepsAtRest - 1 : 0) * kPeriod; }

    /// How many steps to run before the next drawing.
    int takeDueSteps(Clock::time_point now) {
        if (now < pNextStep) return 0;
        const auto due = (now - pNextStep) / kPeriod + 1;
        pNextStep += due * kPeriod;
        return due < kMostStepsAtOnce ? static_cast<int>(due) : kMostStepsAtOnce;
    }

private:
    Clock::time_point pNextStep;
};

}  // namespace frostfin::platform
