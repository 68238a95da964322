#include "core/booksystem/sceneitems/games/paintandcolor/coloraddition.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/gametest.h"

namespace frostfin::paintandcolor {
namespace {

using Piece = DropTargets::Piece;

class ColourAddition : public GameTest {
protected:
    coloraddition& openGame() {
        open("northam/coloraddition");
        child.waitForTurn();
        return child.game<coloraddition>();
    }
    static Point onScreen(const coloraddition& game, Point local) { return game.pGameGroup->localToContent(local); }
    static Point holeOf(const coloraddition& game, int sum) { return game.pSums.at(sum).hole->object->position(); }
    static Piece& ballOf(const coloraddition& game, int sum) {
        for (Piece* piece : game.pBoard.pieces())
            if (piece->pId == game.pSums.at(sum).hole->pId) return *piece;
        throw Failure("no such ball");
    }
    /// The loose ball that answers the sum, or one that does not.
    static Piece& ballFor(const coloraddition& game, int sum, bool right) {
        for (Piece* piece : game.pBoard.pieces())
            if ((piece->pId == game.pSums.at(sum).hole->pId) == right) return *piece;
        throw Failure("no such ball");
    }
    void dropAt(const coloraddition& game, Piece& piece, Point local) {
        child.drag(Child::centreOf(piece.object), onScreen(game, local));
        child.run(600ms);
    }
};

TEST(ColourMixing, IsTheMeanOfEachChannel) {
    const struct {
        Color a, b, mixed;
    } cases[] = {{{1, 0, 0}, {1, 1, 0}, {1, 0.5, 0}},
                 {{1, 0, 0}, {0, 0, 1}, {0.5, 0, 0.5}},
                 {{0.2, 0.4, 0.6}, {0.2, 0.4, 0.6}, {0.2, 0.4, 0.6}},
                 {kWhite, kBlack, {0.5, 0.5, 0.5}}};
    for (const auto& [a, b, mixed] : cases) {
        EXPECT_EQ(coloraddition::fadeColors(a, b), mixed);
        EXPECT_EQ(coloraddition::fadeColors(b, a), mixed);
    }
}

// Nearer than the reach it lies in the hole; at the reach, or when the nearest hole is taken, it goes home.
TEST_F(ColourAddition, ABallTakesTheNearestHoleOnlyWithinReachAndWhenItIsFree) {
    coloraddition& game = openGame();
    Piece& ball = ballFor(game, 0, true);
    const Point home = ball.object->position();
    const Point hole = holeOf(game, 0);
    for (const double away : {coloraddition::kReach, coloraddition::kReach - 1}) {
        dropAt(game, ball, hole + Point{away, 0});
        EXPECT_EQ(ball.seat != nullptr, away < coloraddition::kReach) << away;
    }
    EXPECT_EQ(ball.object->position(), hole);

    // A second ball dropped at the taken hole goes home, though the next hole is free and within reach.
    Piece& other = ballFor(game, 0, false);
    const Point otherHome = other.object->position();
    dropAt(game, other, (hole + holeOf(game, 1)) * 0.5 - Point{0, 5});
    EXPECT_EQ(other.seat, nullptr);
    EXPECT_EQ(other.object->position(), otherHome);

    // Lifting the ball out frees its hole at once.
    child.press(onScreen(game, hole));
    child.run(100ms);
    EXPECT_TRUE(game.pSums[0].hole->isFree());
    child.slideTo(onScreen(game, hole + Point{400, 0}));
    EXPECT_TRUE(game.pSums[0].hole->isFree());
    child.lift();
    child.run(600ms);
    EXPECT_EQ(ball.object->position(), home);
}

// A wrong ball goes home and right ones stay; the board can be tried again at once.
TEST_F(ColourAddition, ACheckSendsOnlyWrongBallsHomeAndReopensInput) {
    coloraddition& game = openGame();
    Piece& right = ballOf(game, 0);
    Piece& wrong = ballOf(game, 2);
    dropAt(game, right, holeOf(game, 0));
    dropAt(game, wrong, holeOf(game, 1));
    child.makeMistake([&] { child.tap(game.pCheckButton->pDisplayGroup); });
    child.run(coloraddition::kRetryPause + 600ms);
    EXPECT_TRUE(game.isInputOpen());
    EXPECT_EQ(right.seat, game.pSums[0].hole);
    EXPECT_EQ(wrong.seat, nullptr);
    EXPECT_EQ(game.pIteration, 1);
}

// A ball held while the check's verdict closes input is not stranded: let go then, it goes home unjudged.
TEST_F(ColourAddition, ABallLetGoWhileInputIsClosedGoesHome) {
    coloraddition& game = openGame();
    dropAt(game, ballFor(game, 0, true), holeOf(game, 0));
    Piece& ball = ballFor(game, 1, true);
    const Point home = ball.object->position();
    child.tap(game.pCheckButton->pDisplayGroup);
    child.press(Child::centreOf(ball.object));
    child.slideTo(onScreen(game, holeOf(game, 1)), 100ms);
    child.waitFor([&] { return !game.isInputOpen(); }, "the verdict");
    child.lift();
    child.run(600ms);
    EXPECT_TRUE(game.isInputOpen());
    EXPECT_EQ(ball.seat, nullptr);
    EXPECT_EQ(ball.object->position(), home);
    EXPECT_TRUE(game.pSums[1].hole->isFree());
}

}  // namespace
}  // namespace frostfin::paintandcolor
