/*
 * Drives tweens frame by frame and compares the properties with values worked out by hand. The
 * fixture holds one group to animate and a string to which callbacks append words, which shows
 * both that they ran and in what order. A frame lasts a thirtieth of a second, so 100ms are three
 * frames.
 */
#include "engine/enginetest.h"

namespace frostfin {
namespace {

class Tweens : public EngineTest {
protected:
    std::function<void()> note(const char* word) {
        return [this, word] { heard += word; };
    }

    Ref<Group> object = newGroup();
    std::string heard;
};

TEST_F(Tweens, AreLinearOverHalfASecondAndEndExactly) {
    // yScale overrides scale on its own axis. After 200ms of the default 500ms, 0.4 of the way is
    // done: x is 40 and alpha 0.6. The fifteenth frame ends it.
    owner.tween(object, {.x = 100, .scale = 0.1, .yScale = 3, .alpha = 0, .onComplete = note("done")});
    run(200ms);
    EXPECT_NEAR(object->x, 40, 1e-9);
    EXPECT_NEAR(object->alpha, 0.6, 1e-9);
    step(8);
    EXPECT_EQ(heard, "");
    step();
    EXPECT_EQ(heard, "done");
    EXPECT_EQ(object->position(), (Point{100, 0}));
    EXPECT_EQ(object->xScale, 0.1);
    EXPECT_EQ(object->yScale, 3);
}

TEST_F(Tweens, ReadTheirStartWhenTheDelayEnds) {
    owner.tween(object, {.y = 100, .time = 200ms, .delay = 100ms, .onStart = note("start")});
    step(2);
    EXPECT_EQ(heard, "");
    // Moved during the delay, y starts from 50. Three frames after the delay half of the 200ms is
    // gone, which gives 75.
    object->y = 50;
    step(4);
    EXPECT_EQ(heard, "start");
    EXPECT_NEAR(object->y, 75, 1e-9);
}

TEST_F(Tweens, OfNoTimeCompleteButNeverWithinTheCall) {
    double width = 1;
    owner.tweenNumber(object, {[&] { return width; }, [&](double to) { width = to; }, 9},
                      {.time = 0ms, .onComplete = note("done")});
    EXPECT_EQ(heard, "");
    step();
    EXPECT_EQ(heard, "done");
    EXPECT_EQ(width, 9);
}

TEST_F(Tweens, RepeatFromTheirStartValues) {
    owner.tween(object,
                {.x = 30, .time = 100ms, .iterations = 3, .onRepeat = note("again "), .onComplete = note("done")});
    const Handle pulse =
        owner.tween(object, {.alpha = 0.5, .time = 200ms, .easing = easing::continuousLoop, .iterations = kForever});
    // Three frames make a round, so the fourth is a third into the second one: 30 / 3 = 10.
    step(4);
    EXPECT_NEAR(object->x, 10, 1e-9);
    step(5);
    EXPECT_EQ(heard, "again again done");
    // That makes 1809 frames in all, or 301.5 rounds of six: halfway through a round the loop
    // stands at its target.
    run(60s);
    EXPECT_NEAR(object->alpha, 0.5, 1e-6);
    EXPECT_TRUE(pulse.isActive());
}

TEST_F(Tweens, OnOnePropertyTheLaterWinsAndBothComplete) {
    owner.tween(object, {.x = 100, .y = 100, .onComplete = note("first ")});
    // Takes over x alone; the first tween goes on with y and still completes.
    owner.tween(object, {.x = -100, .onComplete = note("second")});
    run(500ms);
    EXPECT_EQ(object->position(), (Point{-100, 100}));
    EXPECT_EQ(heard, "first second");
}

TEST_F(Tweens, CancelledInAnyWayStopWhereTheyAreAndNeverComplete) {
    Handle handle;
    const std::function<void()> ways[] = {
        [&] { handle.cancel(); }, [&] { cancelTweens(object); }, [] { cancelTweensTagged("hint"); },
        cancelAllTweens,          [&] { owner.cancelOwned(); },  [&] { object->removeSelf(); },
    };
    for (const auto& cancel : ways) {
        object->x = 0;
        // From a callback of the very frame in which it would complete.
        owner.tween(newGroup(), {.time = 100ms, .onComplete = cancel});
        handle = owner.tween(object, {.x = 30, .time = 100ms, .tag = "hint", .onComplete = note("done")});
        run(1s);
        EXPECT_NEAR(object->x, 20, 1e-9);
        EXPECT_FALSE(handle.isActive());
    }
    EXPECT_EQ(heard, "");
}

TEST_F(Tweens, CancellingSparesWhatItDoesNotName) {
    const auto coin = newGroup(object);
    // Set on the parent, this shields the coin inside from cancelAllTweens(). Naming the parent in
    // cancelTweens() does not reach the coin either.
    object->keepsTweens = true;
    const Handle flight = owner.tween(coin, {.x = 10, .tag = "coins"}), untagged = owner.tween(coin, {.y = 10});
    cancelAllTweens();
    cancelTweens(object);
    cancelTweens({});
    cancelTweensTagged("hint");
    cancelTweensTagged("");
    EXPECT_TRUE(flight.isActive());
    EXPECT_TRUE(untagged.isActive());
    EXPECT_THROW(owner.tween({}, {}), std::logic_error);
}

}  // namespace
}  // namespace frostfin
