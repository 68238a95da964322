/*
 * Checks that paying and collecting change the stored balance at once, while the bar catches up
 * through timed animations. Each test compares the users manager's balance with the text on the
 * bar after running a set time. Other tests cover the clean-up of the flying icons, the place of
 * the floating amount and the taps that the bar holds back.
 */
#include "core/libs/wallet/wallet.h"

#include "core/apptest.h"
#include "core/libs/controlbar.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

constexpr Point kFarAway{1100, 600};

// Counts descendants at every depth, so that an icon left inside a nested group is noticed too.
int objectsIn(const Ref<Group>& group) {
    int count = 0;
    for (const auto& child : group->children()) count += 1 + (child.as<Group>() ? objectsIn(child.as<Group>()) : 0);
    return count;
}

struct WalletTest : BareAppTest {
    WalletTest() { start(); }

    static std::string shown() { return gWallet->pText->text(); }
};

TEST_F(WalletTest, CoinsCountAtOnceAndShowWhenTheFirstLands) {
    const Point nearby = gWallet->pScoreBar->position() + Point{100, 0};
    const struct {
        Point from;
        CoinOptions options;
        Millis landing;
        // Fifty coins with one icon each still give ten bounces, so icons and coins are not one to
        // one.
        int bounces;
    } cases[] = {{kFarAway, {}, 1100ms, 1},
                 {nearby, {.instant = true}, 350ms, 1},
                 {kFarAway, {.oneIconPerCoin = true}, 500ms, 10},
                 {kFarAway, {.mute = true}, 1100ms, 0}};
    for (const auto& [from, options, landing, bounces] : cases) {
        playedSounds.clear();
        const std::string before = shown();
        gWallet->addCoins(50, from, options);
        const int balance = gUsersManager->getCurrentUserCoins();
        EXPECT_EQ(balance, std::stoi(before) + 50);
        // Stops one frame short of the landing, so that the next step proves the exact moment of
        // the change.
        run(landing - kFrameTime);
        EXPECT_EQ(shown(), before);
        step();
        EXPECT_EQ(shown(), std::to_string(balance));
        run(2s);
        EXPECT_EQ(timesPlayed("collectgem"), bounces);
        EXPECT_EQ(timesPlayed("addgems"), options.mute ? 0 : 1);
    }
}

TEST_F(WalletTest, PayingCountsDownInTenSteps) {
    gWallet->pay(1000);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), 4000);
    // From 5000 to 4000 in steps of 100: the first falls in the next frame, and four more by 500
    // ms.
    step();
    EXPECT_EQ(shown(), "4900");
    run(500ms);
    EXPECT_EQ(shown(), "4500");
    run(1s);
    EXPECT_EQ(shown(), "4000");
    EXPECT_EQ(timesPlayed("addgems"), 10);
}

TEST_F(WalletTest, TheBarAlwaysEndsOnTheStoresBalance) {
    // 15 does not divide evenly into ten steps, so the last one has to land on the exact balance.
    gWallet->pay(15);
    run(2s);
    EXPECT_EQ(shown(), "4985");

    gWallet->pay(100);
    gWallet->addCoins(5, kFarAway, {.instant = true});
    run(2s);
    EXPECT_EQ(shown(), "4890");

    gWallet->addCoins(10, kFarAway);
    gWallet->addCoins(0, kFarAway, {.oneIconPerCoin = true});
    run(2s);
    EXPECT_EQ(shown(), "4900");

    // Paying more than the 4900 left ends at zero, not below it.
    gWallet->pay(9000);
    run(900ms);
    EXPECT_EQ(shown(), "0");
}

TEST_F(WalletTest, EveryAnimationEndsAndClearsUpThoughAGameCancelsAllTweens) {
    const int atRest = objectsIn(stage());
    // With tweens cancelled in each frame, icons cannot rely on a tween's completion to be
    // removed.
    owner.everyFrame(cancelAllTweens);
    gWallet->pay(300);
    gWallet->addCoins(50, kFarAway, {.oneIconPerCoin = true});
    gWallet->addCoins(15, kFarAway);
    run(9s);
    EXPECT_EQ(objectsIn(stage()), atRest);
    // 5000 - 300 + 50 + 15.
    EXPECT_EQ(shown(), "4765");
    EXPECT_EQ(gWallet->pScoreBar->xScale, wallet::pScaleFactor);
}

TEST_F(WalletTest, AnAmountFloatsUpOutlinedAndClearOfTheBarsAndTheEdges) {
    const Size room = screen().content;
    const Rect bars[] = {gWallet->pScoreBar->contentBounds(), barBounds()};
    for (const Point from : {kFarAway, gWallet->pScoreBar->position(), barPlace(BarButton::speech),
                             Point{room.width, 0}, Point{0, room.height}}) {
        gWallet->addCoins(5, from);
        // Holding the reference lets isRemoved be asked after the label has left the stage.
        const auto label = gWallet->pAmount;
        EXPECT_EQ(label->text(), "+5");
        EXPECT_GE(label->mainText()->height(), 80) << "large";
        run(1300ms);
        const Rect seen = label->contentBounds();
        for (const Rect& bar : bars) EXPECT_FALSE(seen.touches(bar)) << from.x << ", " << from.y;
        // The overlap with the screen equals the label's box only if no part sticks out.
        EXPECT_EQ(seen.intersected(Rect::at({}, room)), seen) << "on the screen";
        run(2s);
        EXPECT_TRUE(label->isRemoved());
    }
}

TEST_F(WalletTest, TheBarKeepsTapsFromWhatLiesUnderIt) {
    int taps = 0;
    const auto ground = newRect({}, {0, 0, 400, 400});
    ground->toBack();
    ground->onTap([&](const Tap&) { return ++taps > 0; });
    tap(gWallet->pScoreBar->position());
    EXPECT_EQ(taps, 0);
    gWallet->hide();
    tap(gWallet->pScoreBar->position());
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace frostfin
