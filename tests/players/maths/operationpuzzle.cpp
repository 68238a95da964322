// The operation puzzle as a child plays it: it works out the sum on an operation tile, finds the tile over the
// picture that shows the same number and drags the one onto the other, until the picture is uncovered.
#include "core/booksystem/sceneitems/games/maths/operationpuzzle.h"
#include "drive/catalogue.h"
#include "players/maths/sums.h"

namespace frostfin {
namespace {

using maths::operationpuzzle;

// A tile is taken by its middle, which is its own origin only over the picture.
Point middleOf(const operationpuzzle::Piece& piece) {
    return Child::centreOf(piece.group);
}

int valueOf(const operationpuzzle::Piece& piece) {
    return Sum(piece.pText->text()).value();
}

bool isThere(const operationpuzzle::Piece& piece) {
    return piece.group->isShown() && piece.group->alpha > 0;
}

const operationpuzzle::Piece* resultSaying(const operationpuzzle& game, int value, bool right) {
    for (const auto& result : game.pResultPieces)
        if (isThere(result) && (valueOf(result) == value) == right) return &result;
    return nullptr;
}

// The first operation dropped on a result that is not its own.
void placeWrongly(Child& child, operationpuzzle& game) {
    const auto& piece = game.pDraggablePieces.front();
    const auto* wrong = resultSaying(game, valueOf(piece), false);
    child.expect(wrong != nullptr, "some result does not answer the first operation");
    child.drag(middleOf(piece), middleOf(*wrong));
    child.run(100ms);
}

void solve(Child& child, operationpuzzle& game) {
    for (std::size_t made = 0; made < game.pDraggablePieces.size(); ++made) {
        child.waitForTurn();
        const auto piece = std::ranges::find_if(game.pDraggablePieces, isThere);
        child.expect(piece != game.pDraggablePieces.end(), "an operation is left while the picture is covered");
        child.waitFor([&] { return !piece->drag->isGliding(); }, "the tile to come home");
        const auto* result = resultSaying(game, valueOf(*piece), true);
        child.expect(result != nullptr, "a result answers every operation");
        child.drag(middleOf(*piece), middleOf(*result));
        child.run(400ms);
        if (made == 1 && game.pIteration == 2) child.midPlay();
    }
}

void play(Child& child, operationpuzzle& game) {
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only a whole picture ends a round");
        if (round == 1) child.makeMistake([&] { placeWrongly(child, game); });
        solve(child, game);
        child.waitFor([&] { return game.pGameFinished || child.isGameOver(); }, "the picture to be shown");
    }
}

const Autoplayer autoplayer("maths.operationpuzzle", play);

}  // namespace
}  // namespace frostfin
