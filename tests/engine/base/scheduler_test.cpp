/*
 * Tests timers on the engine's frame clock, which makes 30 frames a second here. Each test sets
 * timers through an owner, steps whole frames and counts what fired, so the results depend on the
 * rule that a timer fires on the first frame not earlier than its time.
 */
#include "engine/enginetest.h"

namespace frostfin {
namespace {

using testing::ElementsAre;
using Timers = EngineTest;

TEST_F(Timers, FireOnTheFirstFrameAtOrAfterTheirTime) {
    // A frame lasts 33.3 ms, so 33 ms is reached by the first frame, 34 ms needs the second, and
    // 1001 ms just misses the thirtieth.
    const std::pair<Millis, int> cases[] = {{0ms, 1},   {1ms, 1},     {33ms, 1},    {34ms, 2},
                                            {100ms, 3}, {1000ms, 30}, {1001ms, 31}, {3500ms, 105}};
    // Rounding differs with the frame on which a timer starts.
    for (int round = 0; round < 20; ++round) {
        for (const auto& [delay, frames] : cases) {
            bool fired = false;
            owner.after(delay, [&] { fired = true; });
            step(frames - 1);
            EXPECT_FALSE(fired) << delay.count();
            step();
            // Stops the test at once, since a timer still pending would later write to a local
            // variable that is gone.
            ASSERT_TRUE(fired) << delay.count();
        }
    }
}

TEST_F(Timers, RepeatWithoutDriftAndAtMostOnceAFrame) {
    int slow = 0, fast = 0, counted = 0;
    owner.every(50ms, [&] { ++slow; });
    owner.every(1ms, [&] { ++fast; });
    const Handle threeTimes = owner.every(
        100ms, [&] { ++counted; }, 3);
    run(60s);
    // 60 s hold 1200 spans of 50 ms. Rounding each span up to two frames would give only 900. The
    // 1 ms timer is held to one call in each of the 1800 frames.
    EXPECT_EQ(slow, 1200);
    EXPECT_EQ(fast, 1800);
    EXPECT_EQ(counted, 3);
    EXPECT_FALSE(threeTimes.isActive());
}

TEST_F(Timers, MadeOrCancelledInAPassDoNotFireInIt) {
    std::vector<std::string> heard;
    Handle doomed;
    owner.after(0ms, [&] {
        heard.push_back("first");
        doomed.cancel();
        // Already due when made, yet it must wait for the next pass, or a timer that renews itself
        // with no delay could keep a pass from ending.
        owner.after(0ms, [&] { heard.push_back("made in the pass"); });
    });
    doomed = owner.after(0ms, [&] { heard.push_back("doomed"); });
    step();
    EXPECT_THAT(heard, ElementsAre("first"));
    step();
    EXPECT_THAT(heard, ElementsAre("first", "made in the pass"));
}

TEST_F(Timers, AnExceptionEndsOnlyItsCallback) {
    int calls = 0;
    owner.listen(engine().faults, [](const Fault&) { throw std::runtime_error("the handler fails too"); });
    owner.every(
        0ms, [&] { ++calls, throw std::runtime_error("broken timer"); }, 2);
    owner.everyFrame([&] { ++calls; });
    step(2);
    // Two calls from the timer, which repeats although it threw, and two from the frame listener.
    EXPECT_EQ(calls, 4);
    faults.expect(Fault::Kind::unhandledError, "broken timer");
}

TEST_F(Timers, StandStillWhileTheAppIsSuspended) {
    bool fired = false;
    owner.after(100ms, [&] { fired = true; });
    headless.window.push(platform::WindowEvent::suspended);
    run(5s);
    headless.window.push(platform::WindowEvent::resumed);
    // The 5 s away count for nothing: 100 ms still takes three frames after the return.
    step(2);
    EXPECT_FALSE(fired);
    step();
    EXPECT_TRUE(fired);
}

}  // namespace
}  // namespace frostfin
