// The board of the match-three games, with no picture of its own: a grid of gems of a few kinds, the swaps that make
// runs of three or more in a row or a column, the cascade that follows, and the moves that a hint can show.
#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "engine/base/random.h"

namespace frostfin::board {

/// Counted from 1, row 1 at the top.
struct Cell {
    int row = 1, column = 1;

    auto operator<=>(const Cell&) const = default;
};

/// Moving the gem `from` onto its neighbour `to` makes a run.
struct Move {
    Cell from, to;

    bool operator==(const Move&) const = default;
};

/// A gem on its way down after a cascade. A new one comes from above the board: its `from` is not on the board.
struct Fall {
    Cell from, to;
    bool isNew = false;
};

using Run = std::vector<Cell>;  // in scan order

class MatchBoard {
public:
    static constexpr int kEmpty = 0;
    static constexpr int kFewestKinds = 3;

    /// Every cell empty.
    MatchBoard(int rows, int columns, int kinds);

    /// A board without a run: every cell of an even row differs from the one above it, every cell of an even column
    /// from the one to its left, and any three cells in a line hold such a pair. Needs three kinds or more.
    static MatchBoard generate(int rows, int columns, int kinds, Random& random);

    int rows() const { return pRows; }
    int columns() const { return pColumns; }
    int kinds() const { return pKinds; }
    bool contains(Cell cell) const;
    /// From 1 to kinds(), or kEmpty.
    int at(Cell cell) const { return pGems[indexOf(cell)]; }
    void set(Cell cell, int kind) { pGems[indexOf(cell)] = kind; }
    static bool areNeighbours(Cell a, Cell b);

    void swap(Cell a, Cell b);
    /// Every line of three or more equal gems: the rows from the top, then the columns from the left. A gem where a
    /// row and a column cross is in both.
    std::vector<Run> runs() const;
    /// The moves that complete a run of three where two of three cells in a line agree, once for every such window,
    /// so that one move may be listed twice. Other winning moves, such as one along the line, are not listed.
    std::vector<Move> hintMoves() const;
    /// Whether any swap of neighbours makes a run.
    bool hasMove() const;
    /// Empties a cell; false when it was empty already.
    bool clear(Cell cell);
    /// The gems above the empty cells of each column drop onto them, and new gems of random kinds fill the top,
    /// column by column from the left.
    std::vector<Fall> collapse(Random& random);

private:
    int indexOf(Cell cell) const { return (cell.row - 1) * pColumns + cell.column - 1; }
    void addHints(std::vector<Move>& moves, Cell first, bool alongRow) const;

    int pRows, pColumns, pKinds;
    std::vector<int> pGems;
};

/// A kind from 1 to `kinds` that is not excluded; absent when every kind is.
std::optional<int> createNotRepeatedRandom(int kinds, const std::vector<int>& excluded, Random& random);

/// How many boards the start may draw before it settles for the best of them.
inline constexpr int kStartBoardAttempts = 200;

/// A fresh board that offers at least half as many hint moves as it has rows, repeats counted. Where none of
/// kStartBoardAttempts boards does, the one that offers most.
MatchBoard drawStartBoard(int rows, int columns, int kinds, Random& random);

}  // namespace frostfin::board
