#include "specialgames/takecareofthecow/takecareofthecow.h"

#include "core/booksystem/soundmanager.h"
#include "core/gametest.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {
namespace {

using cow::Need;

TEST(CowNeeds, NothingFallsDueOnTheFirstTickAndEveryDrawStaysInItsBounds) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        Random random(seed);
        cow::Needs needs;
        needs.reset(random);
        for (const Need need : {Need::hungry, Need::thirst}) {
            EXPECT_GE(needs[need].value, -20);
            EXPECT_LE(needs[need].value, -1);
            EXPECT_GE(needs[need].speed, 3);
            EXPECT_LE(needs[need].speed, 10);
        }
        EXPECT_EQ(needs[Need::hygiene].speed, 0);
        EXPECT_FALSE(needs.tick()) << seed;
    }
}

TEST(CowNeeds, DungMakesTheHygieneDueNextAndTheIntestinesRest) {
    Random random(4);
    cow::Needs needs;
    needs.reset(random);
    for (const Need need : cow::kNeeds) needs[need] = {100, 0};
    needs[Need::intestines] = {-20, 11};
    ASSERT_EQ(needs.tick(), Need::intestines);
    needs.dropDung(random);
    EXPECT_FALSE(needs.pending);
    EXPECT_EQ(needs[Need::intestines].value, 0);
    EXPECT_EQ(needs[Need::intestines].speed, 0);
    // Had the intestines stayed below the line, they would come due again at every scan.
    EXPECT_EQ(needs.tick(), Need::hygiene);
}

TEST(CowNeeds, APendingNeedAloneRunsDownAndAnEarlierOneStopsTheScan) {
    Random random(1);
    cow::Needs needs;
    needs.reset(random);
    for (const Need need : cow::kNeeds) needs[need] = {0, 40};
    EXPECT_EQ(needs.tick(), Need::hungry);
    EXPECT_EQ(needs[Need::thirst].value, 0);
    EXPECT_EQ(needs.tick(), Need::hungry);
    EXPECT_EQ(needs[Need::hungry].value, -80);
    EXPECT_EQ(needs[Need::thirst].value, 0);
    needs.refill(Need::hungry, random);
    EXPECT_FALSE(needs.pending);
    EXPECT_EQ(needs[Need::hungry].value, 100);
}

TEST(CowHappiness, EndsAtItsLimitsAndChangesNoMoreUntilAReset) {
    struct Case {
        double amount;
        cow::Outcome outcome;
        double value;
    };
    for (const auto& [amount, outcome, value] : {Case{-50, cow::Outcome::lost, 0}, Case{-80, cow::Outcome::lost, 0},
                                                 Case{50, cow::Outcome::won, 100}, Case{10, cow::Outcome::none, 60}}) {
        cow::Happiness happiness;
        EXPECT_EQ(happiness.add(amount), outcome);
        EXPECT_EQ(happiness.value, value);
        if (outcome == cow::Outcome::none) continue;
        EXPECT_EQ(happiness.add(10), cow::Outcome::none);
        EXPECT_EQ(happiness.value, value);
        happiness.reset();
        EXPECT_EQ(happiness.value, 50);
    }
}

class Cow : public GameTest {
protected:
    takecareofthecow& game() { return child.game<takecareofthecow>(); }
};

// A tick may lose the game while an item is on its way: the item goes, and it neither pays nor counts again.
// The wrong item stays long enough for a tick to pass while the need is pending.
TEST_F(Cow, ALossWithAnItemInPlayRemovesItAndResetsOnce) {
    open("europe/takecareofthecow");
    child.waitFor([&] { return game().pThought && game().pNeeds.pending; }, "a need", 60s);
    const Need wanted = *game().pNeeds.pending;
    const auto wrong = std::ranges::find_if(game().pMenu, [&](const auto& item) { return item.need != wanted; });
    const int coins = gUsersManager->getCurrentUserCoins();
    child.tap(wrong->figure);
    ASSERT_TRUE(game().pGiven);
    game().pHappiness.value = 0.5;
    child.waitFor([&] { return game().pHappiness.isBlocked; }, "the next tick", 5s);
    EXPECT_FALSE(game().pGiven);
    child.run(7s);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins);
    EXPECT_EQ(game().pHappiness.value, 0);
    EXPECT_EQ(game().pResets, 0);
    child.run(2s);
    EXPECT_EQ(game().pResets, 1);
    EXPECT_EQ(game().pHappiness.value, 50);
    EXPECT_FALSE(game().pHappiness.isBlocked);
    child.run(20s);
    EXPECT_EQ(game().pResets, 1);
}

TEST_F(Cow, ATapWithNothingPendingIsWrong) {
    open("europe/takecareofthecow");
    ASSERT_FALSE(game().pNeeds.pending);
    child.tap(game().pMenu.back().figure);
    EXPECT_TRUE(game().pItemInPlay);
    child.waitFor([&] { return !game().pItemInPlay; }, "the item to leave", 5s);
    EXPECT_LE(game().pHappiness.value, 45);
}

// A cow that nobody looks after grows sadder until she has nothing left, and then starts again as at first; nothing
// of the sad spell sounds on, neither there nor on the map.
TEST_F(Cow, LeftAloneSheRunsDownStartsAgainAndLeavesNoSoundBehind) {
    open("europe/takecareofthecow");
    ASSERT_EQ(game().pResets, 0);
    child.waitFor([&] { return game().pResets > 0; }, "the cow to run down and start again", 10min);
    EXPECT_EQ(game().pHappiness.value, 50);
    EXPECT_FALSE(game().pHappiness.isBlocked);
    EXPECT_FALSE(game().pItemInPlay);
    child.tapBackButton();
    child.waitForScene("scenes.mainmenu");
    child.run(5s);
    EXPECT_FALSE(audio().isActive(soundmanager::pFXChannel));
}

}  // namespace
}  // namespace frostfin
