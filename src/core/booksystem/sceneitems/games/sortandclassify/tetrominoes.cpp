/*
 * Keeps the rules of the block puzzle as plain functions on grids of cells. readShape turns text
 * into shapes, whose place in the caller's list is the type that boards refer to, so the shapes
 * come first. readBoards refuses any board that breaks the numbering or the shapes, which lets
 * takeOut rely on both. A cell without an id is a hole: takeOut makes holes, fits looks for them,
 * cover fills or reopens them and isFull tells when none are left.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/tetrominoes.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "core/libs/tablehelper.h"
#include "core/libs/xmlparser.h"
#include "engine/data/json.h"

namespace frostfin::sortandclassify::tetrominoes {

// The cells are gathered in reading order, on which checkPieces relies: "10/10/11" gives (0,0),
// (1,0), (2,0), (2,1).
Shape readShape(const std::string& rows, std::string color) {
    Shape shape{.color = std::move(color)};
    int row = 0, width = 0;
    for (const std::string& line : explode(rows, "/")) {
        for (int column = 0; column < getLength(line); ++column) {
            if (line[column] == '1')
                shape.cells.push_back({row, column});
            else if (line[column] != '0')
                throw XmlError("the shape " + rows + " has a cell that is neither 0 nor 1");
        }
        // Lines may differ in length, and what a shorter one lacks counts as empty: "1/11" is the
        // same shape as "10/11".
        width = std::max(width, getLength(line));
        ++row;
    }
    // Looks for a filled cell in each row or column up to count. "01/01" fails, as nothing fills
    // column 0; so a shape's cells always start at row 0 and column 0.
    const auto used = [&](auto cellPart, int count) {
        for (int i = 0; i < count; ++i)
            if (std::ranges::none_of(shape.cells, [&](const Cell& cell) { return cellPart(cell) == i; })) return false;
        return true;
    };
    if (shape.cells.empty() || !used([](const Cell& cell) { return cell.row; }, row) ||
        !used([](const Cell& cell) { return cell.column; }, width))
        throw XmlError("the shape " + rows + " has an empty row or column");
    return shape;
}

namespace {

// Passes 3.0 as 3, but gives nothing for 2.5 or for a value that is not a number.
std::optional<int> wholeNumber(const Json& value) {
    const std::optional<double> number = value.number();
    if (!number || *number != static_cast<int>(*number)) return {};
    return static_cast<int>(*number);
}

// Each piece's cells must be its shape's, laid whole from the piece's top-left cell in reading order.
void checkPieces(const Board& board, const std::vector<Shape>& shapes, const std::string& where) {
    // The map is sorted by id, so its last key is the greatest; if that equals the number of keys,
    // the ids from 1 on have no gap.
    std::map<int, std::vector<Cell>> pieces;
    std::map<int, int> types;
    for (int row = 0; row < getLength(board); ++row)
        for (int column = 0; column < getLength(board[row]); ++column) {
            const BoardCell& cell = board[row][column];
            pieces[*cell.id].push_back({row, column});
            // try_emplace keeps the type of the piece's first cell, and each later cell is
            // compared with that one.
            if (types.try_emplace(*cell.id, *cell.type).first->second != *cell.type)
                throw XmlError(fmt::format("{}: the piece {} has cells of two shapes", where, *cell.id));
        }
    // Numbered from 1 without a gap, so that every draw of ids finds a piece.
    if (pieces.rbegin()->first != getLength(pieces))
        throw XmlError(where + ": its pieces are not numbered from 1 without a gap");
    for (const auto& [id, cells] : pieces) {
        const Shape& shape = shapes[types[id] - 1];
        const Cell first = shape.cells.front();
        // A shape's first filled cell need not be its corner. For "01/11" it is (0,1), so a piece
        // first met at (4,3) has its corner at (4,2) and must cover (4,3), (5,2) and (5,3).
        const Cell corner{cells.front().row - first.row, cells.front().column - first.column};
        std::vector<Cell> expected;
        for (const Cell& cell : shape.cells) expected.push_back(corner + cell);
        // Both lists are in reading order, so a plain comparison finds missing, extra and
        // misplaced cells alike.
        if (cells != expected) throw XmlError(fmt::format("{}: the piece {} is not its shape", where, id));
    }
}

}  // namespace

std::vector<StoredBoard> readBoards(const Json& table, const std::vector<Shape>& shapes, const std::string& file) {
    if (!table.isArray() || table.items().empty()) throw XmlError(file + " holds no board");
    std::vector<StoredBoard> boards;
    for (const Json& entry : table.items()) {
        const std::string where = fmt::format("{}, board {}", file, boards.size() + 1);
        StoredBoard stored;
        const std::optional<int> pieceNumber = wholeNumber(entry["pieceNumber"]);
        if (!pieceNumber || *pieceNumber < 1) throw XmlError(where + " has no pieceNumber");
        stored.pieceNumber = *pieceNumber;
        const Json& rows = entry["board"];
        if (!rows.isArray() || rows.items().empty()) throw XmlError(where + " has no rows");
        for (const Json& row : rows.items()) {
            // The first row sets the width that the others must match.
            if (!row.isArray() || row.items().empty() ||
                (!stored.board.empty() && row.items().size() != stored.board.front().size()))
                throw XmlError(where + " is not a rectangle");
            auto& cells = stored.board.emplace_back();
            for (const Json& cell : row.items()) {
                const std::optional<int> id = wholeNumber(cell["id"]), type = wholeNumber(cell["type"]);
                // Both numbers are checked before the cell is stored, because checkPieces reads
                // them without asking and uses the type as an index into the shapes.
                if (!id || *id < 1 || !type || *type < 1 || *type > getLength(shapes))
                    throw XmlError(where + " has a cell without a piece of a known shape");
                cells.push_back({id, type});
            }
        }
        checkPieces(stored.board, shapes, where);
        boards.push_back(std::move(stored));
    }
    return boards;
}

Dealt takeOut(const StoredBoard& stored, int wanted, Random& random) {
    // The greatest id is also the number of pieces, since checkPieces lets no gap through.
    int pieces = 0;
    for (const auto& row : stored.board)
        for (const BoardCell& cell : row) pieces = std::max(pieces, cell.id.value_or(0));
    // An id beyond the pieces takes nothing out, so the tray may hold one fewer; but never none at all.
    const int count = std::clamp(std::min(wanted, pieces), 1, kMostPiecesOut);
    const int drawn = std::max(stored.pieceNumber, 1);
    // Draws again until something comes out. With 7 pieces and a pieceNumber of 9, a draw of 8, 2,
    // 9 takes out only piece 2, while a single draw of 9 takes out nothing and is repeated. Each
    // try starts from a fresh copy of the board.
    while (true) {
        std::vector<int> ids = unsortedTable(drawn, random);
        ids.resize(std::min(count, drawn));
        Dealt dealt{.board = stored.board};
        std::vector<int> met;
        for (auto& row : dealt.board)
            for (BoardCell& cell : row) {
                if (!cell.id || !hasItem(ids, *cell.id)) continue;
                // A piece is met once for each of its cells, but its type goes to the tray only at
                // the first.
                if (!hasItem(met, *cell.id)) {
                    met.push_back(*cell.id);
                    dealt.types.push_back(*cell.type);
                }
                // Empties id and type together, so it must follow the reading of both.
                cell = {};
            }
        if (!dealt.types.empty()) return dealt;
    }
}

// The bounds are tested before the cell is read, so `at` may lie outside the board, even at
// negative rows or columns.
bool fits(const Board& board, const Shape& shape, Cell at) {
    return std::ranges::all_of(shape.cells, [&](const Cell& offset) {
        const Cell cell = at + offset;
        return cell.row >= 0 && cell.row < getLength(board) && cell.column >= 0 &&
               cell.column < getLength(board[cell.row]) && !board[cell.row][cell.column].id;
    });
}

// Does not check the bounds: `at` must have passed fits, or be where the shape already lies. Only
// the id changes; the type is left as it was.
void cover(Board& board, const Shape& shape, Cell at, std::optional<int> id) {
    for (const Cell& offset : shape.cells) board[(at + offset).row][(at + offset).column].id = id;
}

bool isFull(const Board& board) {
    return std::ranges::all_of(board, [](const auto& row) {
        return std::ranges::all_of(row, [](const BoardCell& cell) { return cell.id.has_value(); });
    });
}

}  // namespace frostfin::sortandclassify::tetrominoes
