// Domino: the child looks at the right half of the last piece in the row and drags up the piece whose left half
// shows the same picture.
#include "core/booksystem/sceneitems/games/maths/domino.h"

#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using maths::domino;

constexpr double kInPlace = 5;

/// The row's places, and how many of them are filled from the left.
std::size_t filledPlaces(const domino& game) {
    std::size_t filled = 0;
    for (std::size_t place = 0; place < game.pFinalPositions.size(); ++place)
        for (const auto& piece : game.pPuzzlePieces)
            if ((piece.group->position() - game.pFinalPositions[place]).length() < kInPlace) filled = place + 1;
    return filled;
}

const domino::Piece* pieceAt(const domino& game, std::size_t place) {
    for (const auto& piece : game.pPuzzlePieces)
        if ((piece.group->position() - game.pFinalPositions[place]).length() < kInPlace) return &piece;
    return nullptr;
}

/// A piece off the row whose left picture is (or is not) the right picture at the end of the row.
const domino::Piece* candidate(const domino& game, std::size_t filled, bool matching) {
    const std::string& end = pieceAt(game, filled - 1)->rightHalf->file();
    for (const auto& piece : game.pPuzzlePieces) {
        bool inRow = false;
        for (std::size_t place = 0; place < filled; ++place) inRow = inRow || pieceAt(game, place) == &piece;
        if (!inRow && (piece.leftHalf->file() == end) == matching) return &piece;
    }
    return nullptr;
}

void placeOne(Child& child, domino& game, bool matching) {
    child.waitForTurn();
    child.run(kReactionTime);
    const std::size_t filled = filledPlaces(game);
    const domino::Piece* piece = candidate(game, filled, matching);
    child.expect(piece, matching ? "a piece that fits" : "a piece that does not fit");
    child.drag(Child::centreOf(piece->group), game.pGameGroup->localToContent(game.pFinalPositions[filled]));
    child.run(400ms);
}

void play(Child& child, domino& game) {
    child.waitForTurn();
    child.makeMistake([&] { placeOne(child, game, false); });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitFor([&] { return game.isInputOpen() && game.pIteration == round; }, "the next round");
        while (filledPlaces(game) < game.pFinalPositions.size()) {
            if (round == 2 && filledPlaces(game) == 3) child.midPlay();
            placeOne(child, game, true);
        }
        child.waitFor([&] { return !game.isInputOpen(); }, "the row to be judged");
    }
}

const Autoplayer autoplayer("maths.domino", play);

}  // namespace
}  // namespace frostfin
