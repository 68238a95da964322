/*
 * Tests the drawing of a domino chain by itself, then the game in which the child lays it. The
 * chain tests check the rules over many seeds, while the game tests drag the piece that fits the
 * end of the laid chain and read the game's state back. They wait for the child's turn first,
 * since the fitting piece is looked up from the current state.
 */
#include "core/booksystem/sceneitems/games/maths/domino.h"

#include "core/booksystem/sceneitems/games/maths/dominochain.h"
#include "core/gametest.h"

namespace frostfin::maths {
namespace {

TEST(DominoChain, JoinsEachPieceToTheLastWithJointsAllDifferent) {
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        const int places = random.between(2, 7), highest = dominoHighest(places, random.between(1, 8));
        ASSERT_GE(highest, places - 1);
        const std::vector<DominoPiece> chain = drawDominoChain(places, highest, random);
        ASSERT_EQ(std::ssize(chain), places);
        // Holds the value at each meeting of two pieces, so seven places give six joints. The two
        // outer ends are not entered and may equal a joint.
        std::set<int> joints;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            for (const int value : {chain[i].left, chain[i].right}) {
                ASSERT_GE(value, 1);
                ASSERT_LE(value, highest);
            }
            if (i == 0) continue;
            ASSERT_EQ(chain[i].left, chain[i - 1].right) << seed;
            ASSERT_TRUE(joints.insert(chain[i].left).second) << seed;
        }
    }
}

TEST(DominoChain, RaisesTooLowAHighestValueToTheJointsNeeded) {
    // Five pieces meet at four joints, which need four different values: 3 is raised to 4, while 6
    // is enough and stays.
    EXPECT_EQ(dominoHighest(5, 3), 4);
    EXPECT_EQ(dominoHighest(5, 6), 6);
}

class Domino : public GameTest {
protected:
    const domino::Piece& fitting() {
        // The current piece is the next place to fill, so the one before it ends the laid chain.
        // It must be at least 1 here.
        const int end = game.pPuzzlePieces[game.pCurrentPiece - 1].pRight;
        for (const auto& piece : game.pPuzzlePieces)
            if (!piece.pPlaced && piece.pLeft == end) return piece;
        throw std::logic_error("no piece fits");
    }
    Point contentOf(Point place) { return game.pGameGroup->localToContent(place); }

    // The comma makes open() run before the reference is taken, as the game must exist by then.
    domino& game = (open("africa/domino"), child.game<domino>());
};

TEST_F(Domino, OnlyTheNextPlaceIsJudgedAndARightDropSaysSo) {
    child.waitForTurn();
    int oks = 0;
    const Handle listener = game.pDisplayGroup->addEventListener("gameOK", [&](const Event&) { ++oks; });
    const auto& piece = fitting();
    const Point home = piece.group->position();
    // The piece is the right one but the place is the last, not the next, so it has to return home
    // with input still open.
    child.drag(Child::centreOf(piece.group), contentOf(game.pFinalPositions.back()));
    child.run(600ms);
    EXPECT_EQ(piece.group->position(), home);
    EXPECT_TRUE(game.isInputOpen());

    // Read before the drop, because a right drop moves the current piece on by one.
    const std::size_t next = game.pCurrentPiece;
    child.drag(Child::centreOf(piece.group), contentOf(game.pFinalPositions[next]));
    child.run(300ms);
    EXPECT_TRUE(piece.pPlaced);
    EXPECT_EQ(piece.group->position(), game.pFinalPositions[next]);
    EXPECT_EQ(game.pCurrentPiece, next + 1);
    // One event after two drops: the refused one must not have sent any.
    EXPECT_EQ(oks, 1);
}

// A piece that the finger still holds when input closes goes home unjudged, rather than staying stranded.
TEST_F(Domino, APieceLetGoWhileInputIsClosedGoesHome) {
    child.waitForTurn();
    const auto& piece = fitting();
    const Point home = piece.group->position();
    child.press(Child::centreOf(piece.group));
    // Held over the very place where it fits, so only the closed input can keep it from being
    // placed.
    child.slideTo(contentOf(game.pFinalPositions[game.pCurrentPiece]));
    game.pGameFinished = true;  // as while a wrong answer is shown
    child.lift();
    child.run(600ms);
    EXPECT_FALSE(piece.pPlaced);
    EXPECT_EQ(piece.group->position(), home);
}

}  // namespace
}  // namespace frostfin::maths
