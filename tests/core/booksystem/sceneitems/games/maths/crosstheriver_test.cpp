#include "core/booksystem/sceneitems/games/maths/crosstheriver.h"

#include "core/gametest.h"
#include "core/globals.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin::maths {
namespace {

TEST(RiverRules, TheResultComesOnTheFourthLeafAtTheLatestAndEveryNumberIsInBounds) {
    for (int seed = 0; seed < 2000; ++seed) {
        Random random(seed);
        SolutionRamp ramp;
        const int maximum = random.between(2, 10), solution = random.between(1, maximum);
        int misses = 0;
        for (int leaf = 0; leaf < 40; ++leaf) {
            const int number = ramp.next(solution, maximum, random);
            ASSERT_GE(number, 1);
            ASSERT_LE(number, maximum);
            misses = number == solution ? 0 : misses + 1;
            ASSERT_LE(misses, 3) << seed;
        }
    }
}

TEST(RiverRules, TheFrogLandsOnTheFirstLeafWithinReach) {
    const struct {
        std::vector<double> leaves;
        double frog;
        std::optional<std::size_t> landing;
    } cases[] = {
        {{100, 380, 660}, 400, 1}, {{100, 380, 660}, 240, 0},  // within reach of two: the first wins
        {{100, 380, 660}, 530, 2}, {{100, 380, 660}, 900, {}}, {{}, 300, {}},
    };
    for (const auto& [leaves, frog, landing] : cases) EXPECT_EQ(landingLeaf(leaves, frog, 150), landing) << frog;
}

class CrossTheRiver : public GameTest {
protected:
    void tapTheRiver() {
        child.press(game.pGameGroup->localToContent({666, 660}));
        child.lift();
    }

    crosstheriver& game = (open("southam/crosstheriver"), child.game<crosstheriver>());
};

// Nothing drifts and no second goes by before the child can jump.
TEST_F(CrossTheRiver, StaysLockedAndKeepsItsTimeUntilTheCrossingOpens) {
    game.startGame();
    const double x = game.pLeaves.front().group->x;
    child.run(600ms);
    EXPECT_FALSE(game.isInputOpen());
    EXPECT_TRUE(game.pJumping);
    EXPECT_EQ(game.pLeaves.front().group->x, x);
    child.run(200ms);
    EXPECT_TRUE(game.isInputOpen());
    EXPECT_FALSE(game.pJumping);
    EXPECT_EQ(game.pClock->secondsLeft(), 90);
}

// A jump to the bank that the time-out catches in the air pays nothing, and the next play starts with a frog that
// waits for its crossing to open.
TEST_F(CrossTheRiver, TheTimeOutEndsAJumpUnderWay) {
    child.waitFor([&] { return game.pClock->secondsLeft() == 1; }, "the last second", 120s);
    child.run(700ms);
    const int coins = gUsersManager->getCurrentUserCoins();
    game.pCurrentLane = game.laneCount() + 1;  // as if it stood on the last lane
    tapTheRiver();
    ASSERT_TRUE(game.pJumping);
    child.waitFor([&] { return child.isGameOver(); }, "the time-out");
    child.run(3s);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins);
    EXPECT_EQ(game.pScore, 0);
    EXPECT_TRUE(game.pJumping);

    game.startGame();
    child.run(300ms);
    EXPECT_TRUE(game.pJumping);
    child.run(600ms);
    EXPECT_FALSE(game.pJumping);
}

}  // namespace
}  // namespace frostfin::maths
