// How a child fills the block puzzle from what it sees: the holes of the board and the cells of each tray piece.
// It fits the pieces into the holes one hole at a time, and then drags each where it belongs.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/booksystem/sceneitems/games/sortandclassify/tangramtetris.h"
#include "core/libs/tablehelper.h"
#include "drive/child.h"

namespace frostfin::blockpuzzle {

using sortandclassify::tangramtetris;
using sortandclassify::tetrominoes::Cell;

inline bool readingOrder(const Cell& a, const Cell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

/// The cells of the board that show no block.
inline std::vector<Cell> holesSeen(const tangramtetris& game) {
    std::vector<Cell> holes;
    for (int row = 0; row < getLength(game.pBoardCells); ++row)
        for (int column = 0; column < getLength(game.pBoardCells[row]); ++column)
            if (!game.pBoardCells[row][column]->isShown()) holes.push_back({row, column});
    return holes;
}

/// A piece's cells, counted in cells from its top-left one, in reading order.
inline std::vector<Cell> cellsSeen(const tangramtetris& game, const tangramtetris::Piece& piece) {
    std::vector<Cell> cells;
    for (const auto& image : piece.pCells) {
        const Point at = image->position();
        cells.push_back({int(std::lround(at.y / game.pCellSize)), int(std::lround(at.x / game.pCellSize))});
    }
    std::ranges::sort(cells, readingOrder);
    return cells;
}

/// For each piece, the board cell under its top-left corner, so that together they fill every hole.
inline std::optional<std::vector<Cell>> fill(std::vector<Cell> holes, const std::vector<std::vector<Cell>>& pieces) {
    std::ranges::sort(holes, readingOrder);
    std::vector<std::optional<Cell>> corners(pieces.size());
    const auto search = [&](auto& self, std::vector<Cell> left) -> bool {
        if (left.empty()) return std::ranges::all_of(corners, [](const auto& corner) { return corner.has_value(); });
        // The first hole left can only be covered by the first cell of the piece that covers it.
        const Cell first = left.front();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (corners[i]) continue;
            const Cell corner{first.row - pieces[i].front().row, first.column - pieces[i].front().column};
            std::vector<Cell> rest = left;
            bool fits = true;
            for (const Cell& cell : pieces[i]) {
                const auto hole = std::ranges::find(rest, corner + cell);
                if (hole == rest.end()) {
                    fits = false;
                    break;
                }
                rest.erase(hole);
            }
            if (!fits) continue;
            corners[i] = corner;
            if (self(self, rest)) return true;
            corners[i].reset();
        }
        return false;
    };
    if (!search(search, holes)) return {};
    std::vector<Cell> found;
    for (const auto& corner : corners) found.push_back(*corner);
    return found;
}

/// Drags the piece so that its top-left corner comes onto the board cell.
inline void lay(Child& child, const tangramtetris& game, const tangramtetris::Piece& piece, Cell at) {
    const Point grip = Child::centreOf(piece.pCells.front());
    const Point corner = game.pGameGroup->localToContent(piece.group->position());
    const Point target =
        game.pPuzzleRepresentation->localToContent({at.column * game.pCellSize, at.row * game.pCellSize});
    child.drag(grip, target + (grip - corner));
}

/// Solves the board on screen, and fails when the pieces cannot fill it.
inline std::vector<Cell> solve(Child& child, const tangramtetris& game) {
    std::vector<std::vector<Cell>> pieces;
    for (const auto& piece : game.pPieces) pieces.push_back(cellsSeen(game, piece));
    const auto corners = fill(holesSeen(game), pieces);
    child.expect(corners.has_value(), "the tray's pieces fill the board's holes");
    return *corners;
}

inline bool isDealt(const tangramtetris& game) {
    return game.isInputOpen() && !game.pPieces.empty() && !game.pLoadingOverlay->isShown();
}

}  // namespace frostfin::blockpuzzle
