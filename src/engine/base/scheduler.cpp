#include "engine/base/scheduler.h"

namespace frostfin {

struct Scheduler::Timer : Job {
    using Job::Job;

    Millis start{}, period{};
    int count = 1, fired = 0;
    Owner::Callback callback;
};

Handle Scheduler::addTimer(const Lifetime& owner, Millis period, int count, Owner::Callback callback) {
    if (count == 0) return {};
    const auto timer = std::make_shared<Timer>(owner.token());
    timer->start = now();
    timer->period = period;
    timer->count = count;
    timer->callback = std::move(callback);
    return pTimers.add(timer);
}

void Scheduler::fireTimers() {
    pTimers.forEach([](Timer& timer) {
        // Counted from the start, not from the last firing, so that the wait for a frame does not add up.
        if (!hasCome(timer.start + timer.period * (timer.fired + 1))) return;
        if (++timer.fired == timer.count) timer.finish();
        timer.callback();
    });
}

void Scheduler::keepForFrame(std::shared_ptr<void> object) {
    pKept.push_back(std::move(object));
}

void Scheduler::endFrame() {
    // A destructor may hand in further objects.
    while (!pKept.empty()) std::exchange(pKept, {});
}

void Scheduler::clear() {
    pTimers.clear();
    frames.clear();
    endFrame();
}

Millis now() {
    return scheduler().now();
}

}  // namespace frostfin
