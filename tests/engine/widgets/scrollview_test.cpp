/*
 * Moves a scroll view by finger, by flick and by call, and reads the result from its offset or
 * from the bounds of the page inside it. Offset 0 is the top, and scrolling down makes it
 * negative.
 */
#include "engine/widgets/scrollview.h"

#include "engine/display/shapes.h"
#include "engine/enginetest.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace frostfin {
namespace {

class ScrollViews : public EngineTest {
protected:
    // Window height less padding and page: 400 - 2050 = -1650, the offset at which the bottom
    // padding meets the window's lower edge.
    static constexpr double kLowest = 400 - (20 + 2000 + 30);

    Ref<ScrollView> view = newScrollView({}, Rect::at({100, 200}, {300, 400}), {.top = 20, .bottom = 30});
    Ref<Shape> page = newRect(view->content(), Rect::at({}, {200, 2000}));
};

TEST_F(ScrollViews, FollowTheFingerAndStayWhereItRested) {
    EXPECT_EQ(page->contentBounds(), Rect::at({100, 220}, {200, 2000}));
    press({350, 500});
    slideTo({900, 100});
    // The finger rests before lifting, so no speed is left to coast on: the page goes from 220 up
    // by 400 to -180.
    run(500ms);
    lift();
    run(1s);
    EXPECT_NEAR(page->contentBounds().top, -180, 1e-6);
    EXPECT_EQ(page->contentBounds().left, 100);
}

TEST_F(ScrollViews, CoastAfterAFlickUntilAFingerStopsThem) {
    drag({200, 500}, {200, 400}, 100ms);
    run(300ms);
    press({200, 400});
    const double caught = view->offset();
    // The finger itself covered only 100, so the rest was coasting.
    EXPECT_LT(caught, -250);
    lift();
    run(1s);
    EXPECT_EQ(view->offset(), caught);
}

TEST_F(ScrollViews, GiveWayBeyondTheEndsAndSpringBack) {
    press({200, 300});
    slideTo({200, 500});
    EXPECT_THAT(view->offset(), testing::AllOf(testing::Gt(20), testing::Lt(120)));
    input().cancelTouches();
    run(2s);
    EXPECT_EQ(view->offset(), 0);

    view->scrollTo(kLowest + 400, 200ms);
    run(200ms);
    // Starts at -1250 and drags 300 to about -1550, still short of -1650, so only the coasting can
    // pass the end.
    drag({200, 550}, {200, 250}, 100ms);
    EXPECT_TRUE(runUntil([&] { return view->offset() < kLowest; }));
    run(2s);
    EXPECT_EQ(view->offset(), kLowest);

    view->setScrollHeight(100);
    run(2s);
    EXPECT_EQ(view->offset(), 0);
}

TEST_F(ScrollViews, ChildrenAreDrawnAndTappedOnlyInsideTheWindow) {
    // The page now runs from -280 to 1720, so it would show at 198 and 602 if it were not clipped.
    view->scrollTo(-500);
    const Bitmap frame = engine().renderer().snapshot();
    for (const int y : {198, 202, 598, 602}) EXPECT_EQ(frame.at(200, y).r, y > 200 && y < 600 ? 255 : 0) << y;

    int taps = 0;
    page->onTap([&](const Tap&) { return ++taps; });
    tap({200, 700});
    EXPECT_EQ(taps, 0);
    tap({200, 500});
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollViews, AChildKeepsATouchUntilItHandsItOver) {
    int heard = 0;
    page->onTouch([&](const Touch& touch) {
        ++heard;
        if (touch.began()) input().setFocus(page, touch);
        if (touch.position.y <= 450) view->takeFocus(touch);
        return true;
    });
    press({200, 500});
    moveTo({200, 470});
    moveTo({200, 450});
    EXPECT_EQ(view->offset(), 0);
    moveTo({200, 350});
    // Measured from the handover at 450, not from the press at 500, which would give -150.
    EXPECT_NEAR(view->offset(), -100, 1e-6);
    lift();
    EXPECT_EQ(heard, 3);
}

}  // namespace
}  // namespace frostfin
