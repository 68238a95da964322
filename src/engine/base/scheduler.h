// The clock and what waits on it: timers, frame listeners, and objects to be freed when the frame is over.
// The engine drives it; everyone else reaches it through Owner.
#pragma once

#include <cstdint>

#include "engine/base/joblist.h"
#include "engine/base/owner.h"

namespace frostfin {

class Scheduler {
public:
    Millis now() const { return Millis(1s) * static_cast<double>(pFrame) / kFramesPerSecond; }

    Handle addTimer(const Lifetime& owner, Millis period, int count, Owner::Callback callback);
    void keepForFrame(std::shared_ptr<void> object);

    void beginFrame() { ++pFrame; }
    void fireTimers();
    void endFrame();
    /// Drops every timer, listener and kept object.
    void clear();

    Signal<void()> frames;

private:
    struct Timer;

    std::int64_t pFrame = 0;
    JobList<Timer> pTimers;
    std::vector<std::shared_ptr<void>> pKept;
};

Scheduler& scheduler();

}  // namespace frostfin
