/*
 * Checks the numbers written on the wrong goals, then plays the game by putting the ball straight
 * into a goal. The game tests follow what comes after a shot through the round number, the sum's
 * text and whether input is open. A wider screen is used to kick the ball hard in several
 * directions and watch its position frame by frame.
 */
#include "core/booksystem/sceneitems/games/maths/football.h"

#include "core/booksystem/sceneitems/games/maths/goalnumbers.h"
#include "core/gametest.h"
#include "core/libs/canvas.h"
#include "engine/display/screen.h"

namespace frostfin::maths {
namespace {

TEST(GoalNumbers, AreDifferentSmallNumbersBesideTheResultAndAlwaysFound) {
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        // Up to 12 goals against a maximum of at most 10 also covers deals that have too few
        // numbers within the maximum.
        const int maximum = random.between(2, 10), goals = random.between(2, 12), result = random.between(1, maximum);
        const std::vector<int> others = drawOtherGoalNumbers(result, goals, maximum, random);
        ASSERT_EQ(std::ssize(others), goals - 1);
        // Starting with the result makes a wrong goal that repeats it fail like any other
        // duplicate.
        std::set<int> seen{result};
        for (const int number : others) {
            ASSERT_GE(number, 1);
            // With a maximum of 2 and 12 goals, the result and 11 others need 12 different
            // numbers, so the bound becomes 12.
            ASSERT_LE(number, std::max(maximum, goals)) << seed;  // wider than the maximum only with more goals
            ASSERT_TRUE(seen.insert(number).second) << seed;
        }
    }
}

TEST(GoalNumbers, FavourSmallNumbers) {
    Random random(7);
    int ones = 0, tens = 0;
    // Two of the nine numbers other than 9 are drawn each time. An even choice would give about
    // 890 ones and as many tens, far from three to one.
    for (int i = 0; i < 4000; ++i)
        for (const int number : drawOtherGoalNumbers(9, 3, 10, random)) {
            ones += number == 1;
            tens += number == 10;
        }
    EXPECT_GT(ones, 3 * tens);
}

class Football : public GameTest {
protected:
    explicit Football(DriveOptions options = {}) : GameTest(options) {}

    // The goal with pId 1 is the right one; passing false finds the first goal with another id.
    const football::Goal& goal(bool right) {
        for (const auto& goal : game.pSolutions)
            if ((goal.pId == 1) == right) return goal;
        throw std::logic_error("no such goal");
    }
    // Places the ball on the goal without a kick, then steps two frames so that the game can
    // notice it.
    void shootInto(const football::Goal& goal) {
        game.pBall->setPosition(goal.group->position());
        child.step(2);
    }

    football& game = (open("southam/football"), child.game<football>());
};

TEST_F(Football, AWrongGoalBringsTheBallBackForTheSameSum) {
    child.waitForTurn();
    const std::string sum = game.pOperation->text();
    shootInto(goal(false));
    EXPECT_FALSE(game.isInputOpen());
    // Input must still be closed after 2.5 seconds and open 300 ms later, which pins the length of
    // the return from both sides.
    child.run(2500ms);
    EXPECT_FALSE(game.isInputOpen());
    child.run(300ms);
    EXPECT_TRUE(game.isInputOpen());
    EXPECT_EQ(game.pIteration, 1);
    EXPECT_EQ(game.pOperation->text(), sum);
    EXPECT_EQ(game.pBall->xScale, 1);
}

// The ball of the next sum is the child's at once, and the last goal leaves the game finished.
TEST_F(Football, ARightGoalLeadsOnWithoutALateReturn) {
    child.waitForTurn();
    shootInto(goal(true));
    child.waitFor([&] { return game.pIteration == 2 && game.isInputOpen(); }, "the next sum");
    // Away from where the ball was left, so a return still pending from the last goal would move
    // it and show up.
    game.pBall->setPosition({200, 700});
    child.run(500ms);
    EXPECT_NEAR(game.pBall->x, 200, 1);
    EXPECT_TRUE(game.isInputOpen());

    // Jumps to the last round, so that the next right goal ends the game. Four seconds outlast the
    // return after a wrong goal.
    game.pIteration = game.pIterations;
    shootInto(goal(true));
    child.run(4s);
    EXPECT_FALSE(game.isInputOpen());
}

class FootballOnAWideScreen : public Football {
protected:
    FootballOnAWideScreen() : Football({.size = {1625, 750}}) {}
};

// However hard it is kicked, the ball stays where the child can see it.
TEST_F(FootballOnAWideScreen, TheBallNeverLeavesTheScreen) {
    child.waitForTurn();
    const Ref<Body> ball = physics().bodyOf(game.pBall);
    for (const Point velocity : {Point{3000, 0}, Point{-3000, 0}, Point{0, 3000}, Point{0, -3000}, Point{2500, 2500}}) {
        // Every kick starts from the same spot, whatever the one before did.
        game.pBall->setPosition({666, 790});
        for (const auto& goal : game.pSolutions) goal.group->isVisible = false;
        ball->setVelocity(velocity);
        for (int frame = 0; frame < 90; ++frame) {
            child.step();
            // Closed input means that the game has taken the ball over, so this kick is no longer
            // followed; the turn is awaited before the next.
            if (!game.isInputOpen()) break;
            // Two limits apply: the ball's centre against the visible screen, and its own position
            // against the canvas.
            ASSERT_TRUE(screen().area().contains(Child::centreOf(game.pBall))) << velocity.x << " " << velocity.y;
            ASSERT_TRUE(Rect::at({}, kCanvas).contains(game.pBall->position())) << velocity.x << " " << velocity.y;
        }
        child.waitForTurn();
    }
}

}  // namespace
}  // namespace frostfin::maths
