/*
 * Checks that a button shows its pressed state while the touch and tap events still reach the
 * handlers of the group that holds it, and that disabling it stops both.
 */
#include "engine/widgets/button.h"

#include "engine/enginetest.h"

namespace frostfin {
namespace {

struct Buttons : EngineTest {
    Buttons() : EngineTest(BUILT_RESOURCES) {}
};

TEST_F(Buttons, ShowThePressAndLeaveTheEventsToTheirGroupUnlessDisabled) {
    const auto item = newGroup();
    item->setPosition({400, 300});
    const auto button = newButton(item, {.size = {200, 100}, .label = "Go"});
    int touches = 0, taps = 0;
    item->onTouch([&](const Touch&) { return ++touches; });
    item->onTap([&](const Tap&) { return ++taps; });

    // The button is centred on (400, 300) and spans 300 to 500 by 250 to 350, so this point and
    // (310, 260) lie just inside opposite corners.
    press({490, 340});
    EXPECT_TRUE(button->isPressed());
    moveTo({900, 340});
    EXPECT_FALSE(button->isPressed());
    lift();
    tap({310, 260});
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(std::pair(touches, taps), std::pair(3, 1));

    button->setEnabled(false);
    press({400, 300});
    EXPECT_FALSE(button->isPressed());
    lift();
    // The totals are unchanged since the button was disabled, so its press did not reach the group
    // either.
    EXPECT_EQ(std::pair(touches, taps), std::pair(3, 1));
}

}  // namespace
}  // namespace frostfin
