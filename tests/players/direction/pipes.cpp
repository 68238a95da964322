// Pipes. The child reads each piece off its picture, a straight pipe or a bend and how it is turned, finds a way for
// the water from the tank to the trough, and turns the pieces along it.
#include <set>

#include "core/booksystem/sceneitems/games/direction/pipes.h"
#include "core/libs/tablehelper.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using namespace direction;

constexpr int kLargestGrid = 12;

struct Seen {
    pipes::PieceView* view;
    bool isStraight;
    int shownTurns;  // quarter turns clockwise, as drawn
};

std::optional<Spot> spotAt(const MazePicture& board, Point place) {
    for (int row = 1; row <= kLargestGrid; ++row)
        for (int column = 1; column <= kLargestGrid; ++column)
            if (distance(board.centreOf({row, column}), place) < 1) return Spot{row, column};
    return {};
}

Piece pieceOf(bool isStraight, int turns) {
    Piece piece = isStraight ? Piece{Side::north, Side::south} : Piece{Side::north, Side::east};
    for (int turn = 0; turn < turns; ++turn) piece.turn();
    return piece;
}

/// The way for the water, as the turns of each piece along it: a search over the pieces shown.
bool findWay(const std::map<Spot, Seen>& pieces, Spot cell, Side in, Spot trough, std::set<Spot>& used,
             std::map<Spot, int>& turns) {
    if (cell == trough) return in == Side::west;
    const auto seen = pieces.find(cell);
    if (seen == pieces.end() || used.contains(cell)) return false;
    used.insert(cell);
    for (int turn = 0; turn < 4; ++turn) {
        const Piece piece = pieceOf(seen->second.isStraight, turn);
        if (piece.entry != in && piece.exit != in) continue;
        const Side out = piece.entry == in ? piece.exit : piece.entry;
        if (findWay(pieces, cell.neighbour(out), opposite(out), trough, used, turns)) {
            turns[cell] = turn;
            return true;
        }
    }
    used.erase(cell);
    return false;
}

void playRound(Child& child, pipes& game) {
    const MazePicture& board = *game.pMazeRepresentation;
    std::map<Spot, Seen> pieces;
    for (pipes::PieceView& view : game.pPieces) {
        const auto spot = spotAt(board, view.group->position());
        child.expect(spot.has_value(), "each piece lies on a cell");
        const bool isStraight = mentions(view.pImage->file(), "straight");
        pieces[*spot] = {&view, isStraight, static_cast<int>(std::lround(view.group->rotation / 90)) % 4};
    }
    const auto tap = spotAt(board, game.pGrifo->position());
    const auto trough = spotAt(board, game.pTrough->position());
    child.expect(tap && trough, "the tank and the trough are on the grid");

    std::set<Spot> used;
    std::map<Spot, int> turns;
    child.expect(findWay(pieces, tap->neighbour(Side::south), Side::north, *trough, used, turns),
                 "the pieces shown make a way to the trough");
    int taps = 0;
    for (const auto& [spot, turn] : turns) {
        const Seen& seen = pieces[spot];
        int needed = (turn - seen.shownTurns + 8) % 4;
        if (seen.isStraight) needed %= 2;
        for (; needed > 0; --needed, ++taps) {
            child.tap(seen.view->group);
            child.run(Millis(child.whim.between(150, 400)));
            if (taps == 2 && game.pIteration == 2) child.midPlay();
        }
    }
    // A grid dealt right still wants a tap to let the water run: four turns leave a piece as it was.
    for (int turn = 0; taps == 0 && turn < 4; ++turn) child.tap(pieces.begin()->second.view->group);
    child.waitFor([&] { return game.pGameFinished; }, "the water to reach the trough", 15s);
}

void play(Child& child, pipes& game) {
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) playRound(child, game);
}

const Autoplayer autoplayer("direction.pipes", play);

}  // namespace
}  // namespace frostfin
