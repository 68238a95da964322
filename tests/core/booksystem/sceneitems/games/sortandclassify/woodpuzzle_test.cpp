/*
 * Plays the real wood puzzle through a child player and checks which pieces the hollows accept,
 * how boards are dealt and where the next board starts. Each test takes its game from the fixture,
 * which waits until it is the child's turn and from then on counts the `gameKO` events. Pieces are
 * moved by real drags between picture centres, and the game's own fields are read afterwards.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/woodpuzzle.h"

#include "core/gametest.h"

namespace frostfin::sortandclassify {
namespace {

using namespace testing;

class WoodPuzzle : public GameTest {
protected:
    woodpuzzle& shipped() {
        open("australia/woodpuzzle");
        child.waitForTurn();
        woodpuzzle& game = child.game<woodpuzzle>();
        game.pDisplayGroup->addEventListener("gameKO", [this](const Event&) { ++wrongs; });
        return game;
    }
    /// The piece dragged by its picture onto a hollow.
    void put(woodpuzzle::Piece& piece, const woodpuzzle::Silhouette& hollow) {
        // The 600 ms after the drag let a refused piece travel home, so the position and input
        // state read next are settled ones.
        child.drag(Child::centreOf(piece.image), Child::centreOf(hollow.image));
        child.run(600ms);
    }
    // The search result is dereferenced without a check for the end, so the piece must have a
    // hollow. The caller skips the distractors first for that reason.
    const woodpuzzle::Silhouette& hollowOf(const woodpuzzle& game, const woodpuzzle::Piece& piece) {
        return *std::ranges::find(game.pFinalPieces, piece.pId, &woodpuzzle::Silhouette::pId);
    }
    bool isHome(const woodpuzzle::Piece& piece) { return distance(piece.group->position(), piece.original) < 0.5; }

    int wrongs = 0;
};

TEST_F(WoodPuzzle, EachHollowTakesOnlyItsOwnPieceAndTheOddOnesNone) {
    woodpuzzle& game = shipped();
    for (auto& piece : game.pPuzzlePieces)
        for (const auto& hollow : game.pFinalPieces) {
            // The right hollow is left out because a hit would place the piece and end its part in
            // the remaining misses. `before` is taken anew for each drop, so every miss must add
            // exactly one `gameKO`.
            if (piece.pId == hollow.pId) continue;
            const int before = wrongs;
            put(piece, hollow);
            EXPECT_FALSE(piece.pPlaced);
            EXPECT_EQ(wrongs, before + 1);
            EXPECT_TRUE(isHome(piece));
            EXPECT_TRUE(game.isInputOpen()) << "a miss costs no pause";
        }
    for (auto& piece : game.pPuzzlePieces) {
        if (piece.pId == woodpuzzle::kDistractor) continue;
        put(piece, hollowOf(game, piece));
        ASSERT_TRUE(piece.pPlaced);
        EXPECT_LT(distance(Child::centreOf(piece.image), Child::centreOf(hollowOf(game, piece).image)), 1)
            << "the picture lies on its hollow exactly";
    }
    EXPECT_TRUE(game.pGameFinished) << "the pieces that fit nowhere are not waited for";
    const int round = game.pIteration;
    child.run(4s);
    EXPECT_EQ(game.pIteration, round + 1);
}

TEST_F(WoodPuzzle, EveryBoardHasAHollowForEachTargetAndNoAnimalTwice) {
    woodpuzzle& game = shipped();
    std::set<std::string> everShown;
    // A set drops duplicates, so `shown` is as large as the board only if no picture appears
    // twice. `everShown` gathers the pictures of twelve boards and must reach the full item count.
    for (int deal = 0; deal < 12; ++deal) {
        game.nextIteration();
        EXPECT_THAT(game.pFinalPieces, SizeIs(game.pFinalPositions.size()));
        ASSERT_THAT(game.pPuzzlePieces, SizeIs(game.pInitPositions.size()));
        std::set<std::string> shown;
        for (const auto& piece : game.pPuzzlePieces) {
            shown.insert(piece.image->file());
            EXPECT_EQ(piece.pId == woodpuzzle::kDistractor, piece.solution == woodpuzzle::kNowhere);
        }
        EXPECT_THAT(shown, SizeIs(game.pPuzzlePieces.size()));
        everShown.insert(shown.begin(), shown.end());
    }
    EXPECT_THAT(everShown, SizeIs(game.pItemsXML.size())) << "the boards go round all the animals";
}

TEST_F(WoodPuzzle, WithAsManyStartsAsItemsTheNextBoardBeginsOneFurtherOn) {
    woodpuzzle& game = shipped();
    // With as many items as starting places, moving on by a whole board would wrap round to index
    // 0 and deal the same order again. The index must therefore go to 1, then 2.
    game.pItemsXML.resize(game.pInitPositions.size());
    game.pIndex = 0;
    game.nextIteration();
    EXPECT_EQ(game.pIndex, 1);
    game.nextIteration();
    EXPECT_EQ(game.pIndex, 2);
}

}  // namespace
}  // namespace frostfin::sortandclassify
