/*
 * Plays finger movements to the gesture recogniser and compares the directions that its listeners
 * hear, in order.
 */
#include "core/libs/gestures/gestures.h"

#include "engine/enginetest.h"

namespace frostfin {
namespace {

using namespace testing;
using enum gestures::Direction;

struct GesturesTest : EngineTest {
    void subscribe(const char* event, const Ref<DisplayObject>& object = {}) {
        recogniser.addEventListener(event, object, [this](auto direction) { heard.push_back(direction); });
    }

    gestures recogniser;
    std::vector<gestures::Direction> heard;
};

TEST_F(GesturesTest, ASwipeIsQuickAndGoesSideways) {
    subscribe("swipe");
    const Point from{400, 400};
    // The first three count: 60 up or down on 120 sideways makes a diagonal, 40 does not. A travel
    // of 90 is too short, and a vertical one is no swipe.
    for (const Point travel : {Point{120, -60}, {120, 40}, {-120, 60}, {90, 0}, {0, 300}}) drag(from, from + travel);
    drag(from, from + Point{120, 0}, 600ms);
    EXPECT_THAT(heard, ElementsAre(rightUp, right, leftDown));
}

TEST_F(GesturesTest, TellsTheFingersSideEveryFrameUntilTheTouchIsCancelled) {
    const auto object = newGroup();
    object->x = 400;
    subscribe("touch", object);
    subscribe("swipe");
    press({410, 100});
    step();
    moveTo({404, 100});
    moveTo({200, 100});
    headless.window.push(platform::FingerEvent{TouchPhase::cancelled, 0, 200, 100});
    step(5);
    // The object is at x 400, so 410 and 404 are right and 200 is left. After the cancelling the
    // five steps add nothing, and the long way left is not reported as a swipe.
    EXPECT_THAT(heard, ElementsAre(right, right, left));
}

}  // namespace
}  // namespace frostfin
