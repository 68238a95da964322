/*
 * Fills one board after another from a solution worked out beforehand, in which each corner
 * belongs to the piece of the same index. On the first board it also drops one piece where it
 * cannot fit. Each full board must pay its coins before the next deal is awaited.
 */
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "players/sortandclassify/blockpuzzle.h"

namespace frostfin {
namespace {

using namespace blockpuzzle;

void play(Child& child, tangramtetris& game) {
    bool triedAMisfit = false;
    while (true) {
        child.waitFor([&] { return child.isGameOver() || isDealt(game); }, "a board to fill");
        if (child.isGameOver()) break;
        const std::vector<Cell> corners = solve(child, game);

        // A piece dropped at the board's last corner, where no block of four fits, goes back to the tray.
        if (!triedAMisfit) {
            // Set outside the board loop's scope, so the misfit is tried on the first board only.
            triedAMisfit = true;
            const auto& piece = game.pPieces.front();
            const Point home = piece.group->position();
            const auto& board = game.pBoardCells;
            lay(child, game, piece, {getLength(board) - 1, getLength(board.front()) - 1});
            child.run(400ms);
            child.expect(piece.group->position() == home, "a piece that does not fit goes back to the tray");
        }

        // Read afresh for each board and before its first piece, so that the difference at the end
        // is this board's pay alone.
        const int coins = gUsersManager->getCurrentUserCoins();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            lay(child, game, game.pPieces[i], corners[i]);
            child.run(100ms);
            child.expect(game.pPieces[i].pPlace == corners[i], "a piece that fits stays in its hole");
            if (i == 0 && corners.size() > 1) child.midPlay();
        }
        child.expect(gUsersManager->getCurrentUserCoins() == coins + tangramtetris::kCoinsPerBoard,
                     "a full board pays");
        // The input has to close first; only then does the loop look for a freshly dealt board.
        child.waitFor([&] { return !game.isInputOpen(); }, "the board's praise");
    }
}

const Autoplayer autoplayer("sortandclassify.tangramtetris", play);

}  // namespace
}  // namespace frostfin
