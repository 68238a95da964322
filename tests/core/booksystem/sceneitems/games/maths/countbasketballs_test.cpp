#include "core/booksystem/sceneitems/games/maths/countbasketballs.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/maths/baskettargets.h"
#include "core/gametest.h"
#include "engine/display/screen.h"

namespace frostfin::maths {
namespace {

// Once the running sum passes the bound, that kind and all later ones get nothing.
TEST(BasketTargets, AreWithinTheirBoundsAndZeroFromThePassingDrawOn) {
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        const int kinds = random.between(2, 5), perBall = random.between(1, 4), balls = random.between(1, 8);
        const std::vector<int> targets = drawBasketTargets(kinds, perBall, balls, random);
        ASSERT_EQ(std::ssize(targets), kinds);
        int sum = 0;
        bool passed = false;
        for (const int target : targets) {
            ASSERT_GE(target, 0);
            ASSERT_LE(target, perBall);
            if (passed) {
                ASSERT_EQ(target, 0) << seed;
            }
            passed = passed || target == 0;
            sum += target;
        }
        ASSERT_LE(sum, balls);
        if (perBall <= balls) {
            ASSERT_GT(targets.front(), 0) << seed;
        }
    }
}

class CountBasketballs : public GameTest {
protected:
    explicit CountBasketballs(DriveOptions options = {}) : GameTest(options) {}

    countbasketballs& game = (open("northam/countbasketballs"), child.game<countbasketballs>());
};

// A ball that is let go while the basket is being judged is not thrown, leaves no dots and brings no new ball.
TEST_F(CountBasketballs, ABallLetGoWhileInputIsClosedStaysUnthrown) {
    child.waitForTurn();
    const auto& ball = *game.pBalls.front();
    const Point home = Child::centreOf(ball.picture);
    child.press(home);
    child.slideTo(home + Point{-100, 100});
    EXPECT_FALSE(game.pArrows.empty());
    game.pGameFinished = true;  // as while a check is answered
    child.lift();
    child.run(1500ms);
    EXPECT_TRUE(game.pArrows.empty());
    EXPECT_FALSE(ball.body->isActive());
    EXPECT_EQ(game.pBalls.size(), game.pScore.size());
}

// A wrong check deals the round again, with every ball at home and nothing counted, and nothing from before comes.
TEST_F(CountBasketballs, AWrongCheckDealsTheSameRoundAfresh) {
    child.waitForTurn();
    const Point home = Child::centreOf(game.pBalls.front()->picture);
    child.drag(home, home + Point{-60, 60});
    child.tap(game.pCheckButton->pDisplayGroup);
    child.waitFor([&] { return !game.isInputOpen(); }, "the check");
    child.waitForTurn();
    EXPECT_EQ(game.pIteration, 1);
    child.run(1500ms);
    EXPECT_EQ(game.pBalls.size(), game.pScore.size());
    for (const auto& score : game.pScore) EXPECT_EQ(score.pValue, 0);
}

class CountBasketballsOnAWideScreen : public CountBasketballs {
protected:
    CountBasketballsOnAWideScreen() : CountBasketballs({.size = {1625, 750}}) {}
};

// The floor reaches the edges that a wide screen shows, beyond the picture's width.
TEST_F(CountBasketballsOnAWideScreen, TheFloorSpansTheScreen) {
    child.waitForTurn();
    const auto& ball = *game.pBalls.front();
    const Rect seen = game.pGameGroup->toContent().inverse()(screen().area());
    ball.picture->setPosition({seen.right - 20, 700});
    ball.body->setActive(true);
    child.run(3s);
    EXPECT_TRUE(screen().area().contains(Child::centreOf(ball.picture)));
}

}  // namespace
}  // namespace frostfin::maths
