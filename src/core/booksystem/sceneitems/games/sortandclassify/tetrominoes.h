// The rules of the block puzzle, apart from the screen: the shapes, the boards of the puzzle file, the pieces taken
// out of a board for the tray, and where a piece may be laid. Cells count from 0, rows from the top.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace frostfin {
class Json;
}

namespace frostfin::sortandclassify::tetrominoes {

struct Cell {
    int row = 0, column = 0;
    bool operator==(const Cell&) const = default;
    Cell operator+(Cell other) const { return {row + other.row, column + other.column}; }
};

/// A shape's filled cells, from the top-left corner of its rows, and its colour. Its type is its place in the list
/// of shapes, from 1.
struct Shape {
    std::vector<Cell> cells;
    std::string color;
};

/// Rows from the top, with "/" between them and 1 for a filled cell, as in "10/10/11". Throws on anything else,
/// and on a shape whose rows and columns are not all used.
Shape readShape(const std::string& rows, std::string color);

/// The piece that covers a cell, and the type of its shape; neither for a hole.
struct BoardCell {
    std::optional<int> id, type;
};
using Board = std::vector<std::vector<BoardCell>>;

struct StoredBoard {
    Board board;
    int pieceNumber = 0;  // the ids to take out are drawn from 1 to this
};

/// Every board of the puzzle file. Throws, naming the file, on a board that is not wholly covered by pieces of
/// the known shapes, each laid whole.
std::vector<StoredBoard> readBoards(const Json& table, const std::vector<Shape>& shapes, const std::string& file);

struct Dealt {
    Board board;             // with holes where the pieces were
    std::vector<int> types;  // of the pieces taken out, in the order the board is read
};
constexpr int kMostPiecesOut = 5;
/// Takes out up to `wanted` of the pieces (no more than there are, nor than kMostPiecesOut), drawn among the ids
/// 1 to pieceNumber. An id that no piece bears takes nothing out, but at least one piece always comes out.
Dealt takeOut(const StoredBoard& stored, int wanted, Random& random = rng());

/// Whether the shape lies wholly on holes of the board with its top-left corner on `at`.
bool fits(const Board& board, const Shape& shape, Cell at);
/// Covers the shape's cells with `id`, or uncovers them with none.
void cover(Board& board, const Shape& shape, Cell at, std::optional<int> id);
bool isFull(const Board& board);

}  // namespace frostfin::sortandclassify::tetrominoes
