/*
 * Plays the match-three page as a child would, with taps and simulated time, and reads the game's
 * fields to see what each tap did. Boards are drawn at random, so a test first looks for a fitting
 * swap on a copy of the board and then taps its two cells. The state moves from idle to busy and
 * back, and to over once the clock has run out.
 */
#include "core/booksystem/sceneitems/games/board/bejeweled.h"

#include "core/booksystem/itembuilder.h"
#include "core/gametest.h"

namespace frostfin::board {
namespace {

class MatchThree : public GameTest {
protected:
    bejeweled& openGame(const std::string& name = "africa/matchthree") {
        open(name);
        return child.game<bejeweled>();
    }

    // Goes through the board group's own transform, so the tap lands on the cell wherever the page
    // places or scales the board.
    Point placeOf(const bejeweled& game, Cell cell) { return game.pBoardGroup->localToContent(game.centreOf(cell)); }

    /// A swap that the board makes a line with, and one that it does not.
    static std::optional<Move> swapThat(const MatchBoard& board, bool scores) {
        // Only swaps with the right-hand neighbour are tried, so the columns stop one short. The
        // result can be empty, which is why callers assert it before use.
        for (int row = 1; row <= board.rows(); ++row)
            for (int column = 1; column + 1 <= board.columns(); ++column) {
                MatchBoard trial = board;
                trial.swap({row, column}, {row, column + 1});
                // With scores true this needs a run after the swap (empty is false, and false !=
                // true). With scores false it needs none.
                if (trial.runs().empty() != scores) return Move{{row, column}, {row, column + 1}};
            }
        return {};
    }

    void swapOn(bejeweled& game, const Move& move) {
        child.tap(placeOf(game, move.from));
        child.tap(placeOf(game, move.to));
    }
};

TEST_F(MatchThree, ADeselectedSquareGetsItsOwnColourBack) {
    bejeweled& game = openGame();
    const Ref<Image> square = game.pBoardSquares.front().as<Image>();
    ASSERT_TRUE(square);
    child.tap(placeOf(game, {1, 1}));
    EXPECT_NE(square->tint, kWhite);
    child.tap(placeOf(game, {3, 3}));  // too far: the choice is dropped and nothing moves
    EXPECT_FALSE(game.pSelectedSquare);
    EXPECT_EQ(square->tint, kWhite);
    EXPECT_EQ(game.pState, bejeweled::State::idle);
}

TEST_F(MatchThree, AFailedSwapSlidesBackAndUnlocks) {
    bejeweled& game = openGame();
    // A copy, because the game's own board is compared with it after the swap has been undone.
    const MatchBoard before = *game.pPuzzle;
    const auto move = swapThat(before, false);
    ASSERT_TRUE(move);
    swapOn(game, *move);
    EXPECT_EQ(game.pState, bejeweled::State::busy);
    child.run(700ms);
    EXPECT_EQ(game.pState, bejeweled::State::idle);
    EXPECT_EQ(game.pPuzzle->at(move->from), before.at(move->from));
    EXPECT_EQ(game.pScore, 0);
}

TEST_F(MatchThree, ARestartDuringAMoveLeavesTheNewBoardOpen) {
    bejeweled& game = openGame();
    const auto move = swapThat(*game.pPuzzle, true);
    ASSERT_TRUE(move);
    swapOn(game, *move);
    child.run(100ms);
    // Makes sure that the restart below falls in the middle of a move; on an idle board the test
    // would prove nothing.
    ASSERT_EQ(game.pState, bejeweled::State::busy);
    game.startGame();
    child.run(100ms);
    EXPECT_EQ(game.pState, bejeweled::State::idle);
    EXPECT_EQ(game.pScore, 0);
    // Looked up afresh, since the earlier move need not score on the board that is there after the
    // restart.
    const auto next = swapThat(*game.pPuzzle, true);
    ASSERT_TRUE(next);
    swapOn(game, *next);
    child.runUntil([&] { return game.pScore > 0; }, 3s);
    EXPECT_GT(game.pScore, 0);
}

TEST_F(MatchThree, TheClockWaitsForThePlayButtonAndTheBoardStaysLockedAfterTheTimeOut) {
    bejeweled& shipped = openGame("europe/hayloft");
    // The shipped game only lends its element, group and resource path; the game under test is a
    // second one, built with a play button added.
    shipped.pause();
    XmlNode element = shipped.pItemXML;
    element.addChild(xmlparser::ParseXmlText(R"(<playbutton left="666" top="480">playbutton_big.png</playbutton>)")
                         .required("playbutton"));
    const auto game = newItem<bejeweled_hayloft>(shipped.pDisplayGroup, element, shipped.pResourcePath);
    bool completed = false;
    const Handle heard =
        game->pDisplayGroup->addEventListener("gameCompleted", [&](const Event&) { completed = true; });
    game->startGame();
    // As long as the wait that later takes the running clock to its end, so a clock that ignored
    // the button would show up here.
    child.run(50s);
    EXPECT_FALSE(completed) << "no time runs out behind the play button";
    EXPECT_FALSE(game->pClock->isRunning());
    child.tap(game->pPlayButton);
    child.run(1500ms);
    EXPECT_TRUE(game->pClock->isRunning());
    child.runUntil([&] { return game->pState == bejeweled::State::over; }, 50s);
    ASSERT_EQ(game->pState, bejeweled::State::over);
    // Points that a cascade brings in after the time-out open the next level, but not the board.
    const int level = game->pIteration;
    // Called directly in place of a late cascade. The full score raises the iteration by one, yet
    // the game stays finished and its clock stopped.
    game->updateScore(game->pMaxScore);
    EXPECT_EQ(game->pIteration, level + 1);
    EXPECT_TRUE(game->pGameFinished);
    EXPECT_FALSE(game->pClock->isRunning());
    child.tap(game->pBoardGroup->localToContent(game->centreOf({2, 2})));
    EXPECT_FALSE(game->pSelectedSquare);
    child.run(2500ms);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace frostfin::board
