// Keeps the fixed frames in step with the wall clock. A short hold-up is made good with extra steps;
// a long one is written off, so that the game never races to catch up.
#pragma once

#include <chrono>

#include "platform/window.h"

namespace frostfin::platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kPeriod = Clock::duration(std::chrono::seconds(1)) / kPollsPerSecond;
    static constexpr int kMostStepsAtOnce = 4;

    explicit FramePacer(Clock::time_point start) : pNextStep(start) {}

    Clock::time_point nextStep() const { return pNextStep; }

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
