/*
 * Plays the sorting game round by round with nothing but what shows on the screen. In each round
 * the pieces are ranked by the width at which they are drawn, the slots are ranked from left to
 * right, and the piece of each rank is dragged to the slot of the same rank. The game's iteration
 * number tells when a row is done and the next one has come.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/sortnumbersbyobjectsize.h"
#include "drive/catalogue.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using sortandclassify::sortnumbersbyobjectsize;
using Piece = sortnumbersbyobjectsize::Piece;

/// How wide the creature itself is drawn on the screen, without the clear edge of its picture.
double drawnWidth(const Piece& piece) {
    const Bitmap pixels = pixelsShown(piece.picture);
    // The bounds on the screen are cut down to the opaque share of the bitmap: 200 wide on the
    // screen, with 60 of 100 pixel columns opaque, gives 120.
    return piece.picture->contentBounds().width() * opaqueExtent(pixels).width() / pixels.width;
}

/// Where the slots are on the screen, from the left.
std::vector<double> slotsFromTheLeft(const sortnumbersbyobjectsize& game) {
    std::vector<double> slots;
    for (const double square : game.pSquares) slots.push_back(game.pPiecesGroup->localToContent({square, 0}).x);
    std::ranges::sort(slots);
    return slots;
}

void play(Child& child, sortnumbersbyobjectsize& game) {
    while (true) {
        child.waitFor([&] { return child.isGameOver() || (game.isInputOpen() && !game.pPuzzlePieces.empty()); },
                      "a row to sort");
        if (child.isGameOver()) break;
        const int round = game.pIteration;
        // The smallest as drawn belongs at the left.
        std::vector<const Piece*> bySize;
        // These pointers lead into the game's own list, so they are used within this round only.
        for (const Piece& piece : game.pPuzzlePieces) bySize.push_back(&piece);
        std::ranges::sort(bySize, {}, [](const Piece* piece) { return drawnWidth(*piece); });
        const std::vector<double> slots = slotsFromTheLeft(game);
        // The last right drop can end the round early, so the iteration and the input are checked
        // before each further slot.
        for (std::size_t slot = 0; slot < slots.size() && game.pIteration == round && game.isInputOpen(); ++slot) {
            const Ref<Group>& piece = bySize[slot]->group;
            const Point from = Child::centreOf(bySize[slot]->picture);
            if (std::abs(piece->localToContent({}).x - slots[slot]) < 1) continue;
            // The finger holds the picture's centre, while the slot is meant for the group's
            // origin. With the origin at 100, the centre at 110 and the slot at 300, the finger
            // must go to 310.
            child.drag(from, {slots[slot] + (from.x - piece->localToContent({}).x), from.y});
            child.run(400ms);
            child.expect(std::abs(piece->localToContent({}).x - slots[slot]) < 1,
                         "a piece takes the slot it is dropped on");
            child.midPlay();
        }
        child.expect(game.pIteration != round || !game.isInputOpen(), "the row in order ends the round");
        child.waitFor([&] { return child.isGameOver() || game.pIteration != round; }, "the next row");
    }
}

const Autoplayer autoplayer("sortandclassify.sortnumbersbyobjectsize", play);

}  // namespace
}  // namespace frostfin
