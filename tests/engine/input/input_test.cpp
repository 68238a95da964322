/*
 * Checks the way from raw finger events to listeners. A touch is hit tested and offered from front
 * to back, through the groups of the objects hit and finally to the screen, until a listener
 * consumes it or focus directs it to one object. Taps are recognised apart from that, and
 * suspending or a lost end cancels what is under way. The listeners write name and phase into a
 * log, which heard() hands over and empties, so each expectation covers only what came since the
 * last one.
 */
#include "engine/input/input.h"

#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/enginetest.h"

namespace frostfin {
namespace {

using platform::FingerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// Boxes are 200 wide, so those at the first two points do not touch, and a box at the third is
// never under a finger.
constexpr Point kLeft{200, 200}, kRight{600, 200}, kNowhere{900, 700};

class InputTest : public EngineTest {
protected:
    // What a listener does with a touch: let it go on, stop it there, or stop it and also take the
    // focus when it begins.
    enum class Manner { passes, consumes, grabs };

    static Ref<Shape> box(Point centre, const Ref<Group>& parent = {}) {
        return newRect(parent, Rect::around(centre, {200, 200}));
    }

    void note(const std::string& name, const Touch& touch) {
        // Indexed by the number of the phase, so the order has to match the enum.
        constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
        log.push_back(name + " " + kPhases[static_cast<int>(touch.phase)]);
    }

    void watchTouches(const Ref<DisplayObject>& object, const std::string& name, Manner manner = Manner::passes) {
        object->onTouch([=, this](const Touch& touch) {
            note(name, touch);
            if (manner == Manner::grabs && touch.began()) input().setFocus(touch.target, touch);
            // The returned value decides whether the touch goes on: true consumes it.
            return manner != Manner::passes;
        });
    }

    void watchTaps(const Ref<DisplayObject>& object, const std::string& name) {
        object->onTap([=, this](const Tap& tap) {
            log.push_back(fmt::format("{} tap {}", name, tap.numTaps));
            return true;
        });
    }

    void watchScreen() {
        // The comma yields false after noting, so that watching never consumes the touch.
        owner.listen(input().touches, [this](const Touch& touch) { return note("screen", touch), false; });
    }

    std::vector<std::string> heard() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(InputTest, ATouchGoesFrontToBackThroughEachGroupOnceUntilItIsConsumed) {
    const auto beneath = box(kLeft);
    const auto group = newGroup();
    watchTouches(beneath, "beneath");
    watchTouches(box(kLeft, group), "back");
    const auto front = box(kLeft, group);
    watchTouches(front, "front");
    watchTouches(box(kRight, group), "aside");
    watchTouches(group, "group");
    // A box in front without listeners does not hold the touch up.
    box(kLeft);
    watchScreen();

    press(kLeft);
    // The group hears it once, right after its foremost child that was hit, and not again after
    // the second.
    EXPECT_THAT(heard(), ElementsAre("front began", "group began", "back began", "beneath began", "screen began"));
    // The group now stops the touch after its own listeners, so neither its other child nor what
    // lies beneath hears the end.
    group->swallowInput();
    lift();
    EXPECT_THAT(heard(), ElementsAre("front ended", "group ended"));
}

TEST_F(InputTest, TheObjectsHitAreFixedBeforeTheFirstHearsIt) {
    const auto movedAway = box(kLeft), removed = box(kLeft), movedIn = box(kRight);
    watchTouches(movedAway, "moved away");
    watchTouches(removed, "removed");
    watchTouches(movedIn, "moved in");
    box(kLeft)->onTouch([&](const Touch&) {
        // This box is in front and hears the touch first. The box it moves away still gets the
        // touch, the one it moves under the finger does not, and the removed one is passed over.
        std::swap(movedAway->x, movedIn->x);
        removed->removeSelf();
        return false;
    });
    press(kLeft);
    EXPECT_THAT(heard(), ElementsAre("moved away began"));
}

TEST_F(InputTest, WithoutFocusEachPhaseIsHitTestedAfresh) {
    watchTouches(box(kLeft), "left");
    watchTouches(box(kRight), "right");
    trace({kLeft, kRight});
    // The finger moves and lifts over the right box, which hears both although the touch did not
    // begin there.
    EXPECT_THAT(heard(), ElementsAre("left began", "right moved", "right ended"));
}

TEST_F(InputTest, FocusCanPassToANewObjectAndLapsesWithTheTouchOrTheObject) {
    Ref<Shape> copy;
    box(kLeft)->onTouch([&](const Touch& touch) {
        // The copy lies where the finger never goes, so whatever it hears must have come through
        // focus.
        watchTouches(copy = box(kNowhere), "copy");
        input().setFocus(copy, touch);
        return true;
    });
    watchTouches(box(kRight), "right");
    trace({kLeft, kRight});
    EXPECT_THAT(heard(), ElementsAre("copy moved", "copy ended"));
    // A new touch on the right is hit tested again, which shows that the focus ended with the
    // previous one.
    tap(kRight);
    EXPECT_THAT(heard(), ElementsAre("right began", "right ended"));

    press(kLeft);
    // Removing the focused object in the middle of a touch returns the rest of it to hit testing.
    copy->removeSelf();
    moveTo(kRight);
    EXPECT_THAT(heard(), ElementsAre("right moved"));
}

TEST_F(InputTest, FurtherFingersCountOnlyWithMultitouchAndKeepTheirOwnFocus) {
    watchTouches(box(kLeft), "left", Manner::grabs);
    watchTouches(box(kRight), "right", Manner::grabs);
    // The two fingers change places while down, so without a focus for each finger the moves would
    // reach the wrong boxes.
    const auto crossFingers = [&] {
        press(kLeft, 0);
        press(kRight, 1);
        moveTo(kRight, 0);
        lift(0);
        moveTo(kLeft, 1);
        lift(1);
    };
    crossFingers();
    EXPECT_THAT(heard(), ElementsAre("left began", "left moved", "left ended"));
    input().setMultitouch(true);
    crossFingers();
    EXPECT_THAT(heard(),
                ElementsAre("left began", "right began", "left moved", "left ended", "right moved", "right ended"));
}

TEST_F(InputTest, AFingerMovesOnceAFrameInContentCoordinates) {
    // The content of 1280 by 800 is halved to 640 by 400 and centred, with 100 pixels free above.
    // Pixel (100, 200) is therefore (200, (200 - 100) * 2), the left point.
    headless.window.resize({640, 600});
    std::vector<Point> positions;
    owner.listen(input().touches, [&](const Touch& touch) { return positions.push_back(touch.position), true; });
    watchTaps(box(kLeft), "left");
    headless.window.push(FingerEvent{TouchPhase::began, 7, 100, 200});
    // All three moves fall into one frame, so only the last is heard, at 101 * 2 = 202. The tap
    // still has to be refused, because the finger was at 300 in between.
    for (const double x : {200, 300, 101}) headless.window.push(FingerEvent{TouchPhase::moved, 7, x, 200});
    headless.window.push(FingerEvent{TouchPhase::ended, 7, 101, 200});
    step();
    EXPECT_THAT(positions, ElementsAre(kLeft, Point{202, 200}, Point{202, 200}));
    EXPECT_THAT(heard(), IsEmpty()) << "the finger strayed, though no listener saw it";
}

TEST_F(InputTest, TapsAreAStreamOfTheirOwnForFingersThatStayNear) {
    watchTaps(box(kLeft), "beneath");
    // This box consumes every touch, yet the box beneath hears the taps, as consuming touches does
    // not hold them back.
    box(kLeft)->onTouch([](const Touch&) { return true; });
    trace({kLeft, kLeft + Point{10, 10}});
    tap(kLeft);
    run(1s);
    tap(kLeft);
    trace({kLeft, kLeft + Point{40, 0}});
    // A stray of 10 by 10 still counts as a tap and one of 40 does not. The second tap follows
    // soon enough to count as 2, and after a second's pause the count starts over.
    EXPECT_THAT(heard(), ElementsAre("beneath tap 1", "beneath tap 2", "beneath tap 1"));
}

// Both boxes come under the finger only while the end of the touch is being delivered: one is
// created by it, the other uncovered by it. Neither may take the tap that the same lifting
// completes.
TEST_F(InputTest, ATapReachesNeitherWhatTheLiftingOpensNorWhatItUncovers) {
    box(kLeft)->onTouch([&](const Touch& touch) {
        if (touch.released()) watchTaps(box(kLeft), "opened");
        return true;
    });
    watchTaps(box(kRight), "uncovered");
    const auto popup = box(kRight);
    popup->swallowInput();
    popup->onTouch([&](const Touch& touch) {
        if (touch.released()) popup->removeSelf();
        return true;
    });
    tap(kLeft);
    tap(kRight);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(InputTest, SuspendingCancelsEveryTouchForThoseWhoHeardIt) {
    input().setMultitouch(true);
    const auto right = box(kRight);
    watchTouches(box(kLeft), "left", Manner::grabs);
    watchTouches(right, "right");
    watchScreen();
    press(kLeft, 0);
    press(kRight, 1);
    // The right box has left the finger's place but heard the touch begin, so it must hear the
    // cancelling too.
    right->setPosition(kNowhere);
    heard();

    headless.window.push(platform::WindowEvent::suspended);
    step();
    headless.window.push(platform::WindowEvent::resumed);
    lift(0);
    // The screen is told once, for the right touch alone, since the left box consumed the other.
    // The late lift of a cancelled finger is heard by no one.
    EXPECT_THAT(heard(), ElementsAre("left cancelled", "right cancelled", "screen cancelled"));

    // The touch begins and the window is suspended within one frame, so the beginning must be
    // delivered before the cancelling.
    headless.window.push(FingerEvent{TouchPhase::began, 2, kLeft.x, kLeft.y});
    headless.window.push(platform::WindowEvent::suspended);
    headless.window.push(platform::WindowEvent::resumed);
    step();
    EXPECT_THAT(heard(), ElementsAre("left began", "left cancelled"));
}

TEST_F(InputTest, ATouchWhoseEndWasLostIsCancelledByTheFingersNextOne) {
    watchTouches(box(kLeft), "left", Manner::grabs);
    watchTouches(box(kRight), "right");
    press(kLeft);
    // The same finger presses again without having been lifted. The old touch is cancelled first,
    // which also frees the focus the left box had taken.
    press(kRight);
    EXPECT_THAT(heard(), ElementsAre("left began", "left cancelled", "right began"));
}

}  // namespace
}  // namespace frostfin
