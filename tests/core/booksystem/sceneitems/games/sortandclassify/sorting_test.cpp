#include "core/booksystem/sceneitems/games/sortandclassify/sortimagebynumbers.h"
#include "core/booksystem/sceneitems/games/sortandclassify/sortnumbersbyobjectsize.h"
#include "core/gametest.h"

namespace frostfin::sortandclassify {
namespace {

class PictureStrips : public GameTest {
protected:
    sortimagebynumbers& game = (open("southam/sortimagebynumbers"), child.game<sortimagebynumbers>());

    Point slotOnScreen(int square) const {
        const double width = sortimagebynumbers::kPicture.width / static_cast<double>(game.pPuzzlePieces.size());
        return game.pGameGroup->localToContent({game.pSquares[square - 1] + width / 2, 0});
    }
};

// The first round has four strips. The one in the last slot, dropped on the second, pushes the two there aside.
TEST_F(PictureStrips, ADroppedStripIsInsertedAndThoseBetweenMoveUpByOne) {
    child.waitForTurn();
    ASSERT_EQ(game.pPuzzlePieces.size(), 4u);
    std::vector<const sortimagebynumbers::Strip*> before;
    for (int square = 1; square <= 4; ++square) before.push_back(game.getPieceBySquare(square));
    const Point grip = before[3]->box->localToContent({});
    child.drag(grip, {grip.x + slotOnScreen(2).x - slotOnScreen(4).x, grip.y});
    child.run(300ms);
    const std::vector<const sortimagebynumbers::Strip*> after{game.getPieceBySquare(1), game.getPieceBySquare(2),
                                                              game.getPieceBySquare(3), game.getPieceBySquare(4)};
    EXPECT_THAT(after, testing::ElementsAre(before[0], before[3], before[1], before[2]));
    for (int square = 1; square <= 4; ++square)
        EXPECT_NEAR(after[square - 1]->group->localToContent({}).x, slotOnScreen(square).x, 0.5);
}

class SortBySize : public GameTest {
protected:
    sortnumbersbyobjectsize& game = (open("northam/sortbysize"), child.game<sortnumbersbyobjectsize>());

    Point onScreen(const Ref<Group>& piece) const { return piece->localToContent({}); }
    Point slotOnScreen(std::size_t square) const {
        return game.pPiecesGroup->localToContent({game.pSquares[square], 0});
    }
};

// A piece on its way back after a swap cannot be caught and carried off, so it always lands in the slot it is given.
TEST_F(SortBySize, APieceGlidingAfterASwapTakesNoTouchAndLandsInItsSlot) {
    child.waitForTurn();
    const auto& pieces = game.pPuzzlePieces;
    const auto inSlot = [&](std::size_t square) {
        return &*std::ranges::find_if(pieces, [&](const auto& piece) { return game.currentSquareOf(piece) == square; });
    };
    // Two neighbours whose swap leaves the row unsorted, so that input stays open.
    const auto sortsTheRow = [&](std::size_t left) {
        for (std::size_t m = 0; m < pieces.size(); ++m) {
            std::size_t square = game.currentSquareOf(pieces[m]);
            square = square == left ? left + 1 : square == left + 1 ? left : square;
            if (square != m) return false;
        }
        return true;
    };
    std::size_t from = 0;
    while (sortsTheRow(from)) ++from;
    const auto *dragged = inSlot(from), *displaced = inSlot(from + 1);
    child.drag(onScreen(dragged->group), slotOnScreen(from + 1));
    child.run(100ms);
    ASSERT_TRUE(game.isInputOpen());
    const Point on = onScreen(displaced->group);
    ASSERT_GT(std::abs(on.x - slotOnScreen(from).x), 1) << "still on its way";
    // Taken by its leading edge, away from the piece that took its place.
    const double lead = (slotOnScreen(from).x < on.x ? -0.4 : 0.4) * displaced->picture->contentBounds().width();
    child.drag({on.x + lead, on.y}, {slotOnScreen(from + 1).x + lead, on.y});
    child.run(500ms);
    EXPECT_EQ(game.currentSquareOf(*dragged), from + 1);
    EXPECT_EQ(game.currentSquareOf(*displaced), from);
    for (const auto& piece : pieces)
        EXPECT_NEAR(onScreen(piece.group).x, slotOnScreen(game.currentSquareOf(piece)).x, 0.5);
}

// The row is centred on its pieces as laid, and stays there while one is carried about or grows in the hand.
TEST_F(SortBySize, TheRowStaysWhereItWasLaidWhileAPieceIsCarried) {
    child.waitForTurn();
    for (std::size_t m = 1; m < game.pSquares.size(); ++m) {
        EXPECT_LT(game.pSquares[m], game.pSquares[m - 1]) << "laid from the right";
        EXPECT_LT(game.pPuzzlePieces[m].picture->xScale, game.pPuzzlePieces[m - 1].picture->xScale);
    }
    const Ref<DisplayObject> held = game.pPuzzlePieces.front().group, still = game.pPuzzlePieces.back().group;
    const Point stillAt = still->localToContent({});
    child.press(held->localToContent({}));
    child.slideTo(held->localToContent({}) + Point{260, 0});
    child.run(200ms);
    EXPECT_NEAR(still->localToContent({}).x, stillAt.x, 0.01);
    child.lift();
}

}  // namespace
}  // namespace frostfin::sortandclassify
