/*
 * Keeps the rules of the match-three board apart from its pictures: a grid of kinds numbered from
 * 1, stored row by row, with kEmpty for a hole. drawStartBoard() draws boards through generate()
 * until one offers enough moves. In play the caller swaps two cells, asks runs() for the lines,
 * clears their cells and calls collapse() to fill the holes. That can form new lines, so runs()
 * has to be asked again after every collapse.
 */
#include "core/booksystem/sceneitems/games/board/matchboard.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/libs/tablehelper.h"
#include "engine/base/log.h"

namespace frostfin::board {
namespace {

constexpr int kShortestRun = 3;

}  // namespace

// The cells are allocated before the body checks the sizes. Without the max a negative product
// would turn into an enormous count and fail there, instead of with the message below.
MatchBoard::MatchBoard(int rows, int columns, int kinds)
    : pRows(rows), pColumns(columns), pKinds(kinds), pGems(std::max(0, rows * columns), kEmpty) {
    if (rows < 1 || columns < 1) throw std::invalid_argument("a board needs a row and a column at least");
}

MatchBoard MatchBoard::generate(int rows, int columns, int kinds, Random& random) {
    if (kinds < kFewestKinds) throw std::invalid_argument("a board without runs needs three kinds of gem");
    MatchBoard board(rows, columns, kinds);
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            std::vector<int> excluded;
            // It is enough that each even row differs from the row above and each even column from
            // the one to its left, because three cells in line always include such a pair. Equal
            // pairs remain possible elsewhere, and they are what moves are made of. At most two
            // kinds are excluded, so with three or more the draw always finds one.
            if (row % 2 == 0) excluded.push_back(board.at({row - 1, column}));
            if (column % 2 == 0) excluded.push_back(board.at({row, column - 1}));
            board.set({row, column}, *createNotRepeatedRandom(kinds, excluded, random));
        }
    return board;
}

bool MatchBoard::contains(Cell cell) const {
    return cell.row >= 1 && cell.row <= pRows && cell.column >= 1 && cell.column <= pColumns;
}

bool MatchBoard::areNeighbours(Cell a, Cell b) {
    return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
}

void MatchBoard::swap(Cell a, Cell b) {
    std::swap(pGems[indexOf(a)], pGems[indexOf(b)]);
}

std::vector<Run> MatchBoard::runs() const {
    std::vector<Run> found;
    const auto scan = [&](int lines, int length, auto cellAt) {
        for (int line = 1; line <= lines; ++line) {
            Run run;
            // One step past the end counts as empty, which closes a run that reaches the edge.
            // Five equal gems give one run of five, and a gem where two lines cross appears in
            // both.
            for (int step = 1; step <= length + 1; ++step) {
                const int kind = step <= length ? at(cellAt(line, step)) : kEmpty;
                if (!run.empty() && (kind == kEmpty || kind != at(run.front()))) {
                    if (getLength(run) >= kShortestRun) found.push_back(run);
                    run.clear();
                }
                if (kind != kEmpty) run.push_back(cellAt(line, step));
            }
        }
    };
    scan(pRows, pColumns, [](int row, int column) { return Cell{row, column}; });
    scan(pColumns, pRows, [](int column, int row) { return Cell{row, column}; });
    return found;
}

// Looks only at three cells in line of which two match, with the missing gem waiting sideways of
// the gap. In 1 1 2 1 the swap along the row is not found, so an empty result does not prove that
// no move is left. The same move can be listed more than once, as for the gap in 1 1 2 1 1.
std::vector<Move> MatchBoard::hintMoves() const {
    std::vector<Move> moves;
    for (int row = 1; row <= pRows; ++row)
        for (int column = 1; column + 2 <= pColumns; ++column) addHints(moves, {row, column}, true);
    for (int column = 1; column <= pColumns; ++column)
        for (int row = 1; row + 2 <= pRows; ++row) addHints(moves, {row, column}, false);
    return moves;
}

void MatchBoard::addHints(std::vector<Move>& moves, Cell first, bool alongRow) const {
    const auto step = [&](Cell cell, int by) {
        return alongRow ? Cell{cell.row, cell.column + by} : Cell{cell.row + by, cell.column};
    };
    const std::array window{first, step(first, 1), step(first, 2)};
    const std::array kinds{at(window[0]), at(window[1]), at(window[2])};
    if (std::ranges::count(kinds, kEmpty) > 0) return;
    // The place of the gem that differs from the other two. It stays -1 when all three are
    // different and also when all three are equal.
    int odd = -1;
    if (kinds[0] == kinds[1] && kinds[1] != kinds[2]) odd = 2;
    if (kinds[0] == kinds[2] && kinds[1] != kinds[2]) odd = 1;
    if (kinds[1] == kinds[2] && kinds[0] != kinds[1]) odd = 0;
    if (odd < 0) return;
    // The next place round the window holds one of the matching pair. For 4 7 4 the odd one is 1,
    // so place 2 gives 4.
    const int wanted = kinds[(odd + 1) % 3];
    const Cell gap = window[odd];
    // From above, then from below; from the left, then from the right.
    for (const int by : {-1, 1}) {
        const Cell beside = alongRow ? Cell{gap.row + by, gap.column} : Cell{gap.row, gap.column + by};
        if (contains(beside) && at(beside) == wanted) moves.push_back({beside, gap});
    }
}

bool MatchBoard::hasMove() const {
    // Swaps are tried on a copy and taken back each time. Looking right and down covers each pair
    // of neighbours once. The board should have no run to begin with, or any swap that leaves it
    // standing would pass for a move.
    MatchBoard trial = *this;
    for (int row = 1; row <= pRows; ++row)
        for (int column = 1; column <= pColumns; ++column)
            for (const Cell next : {Cell{row, column + 1}, Cell{row + 1, column}}) {
                if (!contains(next)) continue;
                trial.swap({row, column}, next);
                const bool makesRun = !trial.runs().empty();
                trial.swap({row, column}, next);
                if (makesRun) return true;
            }
    return false;
}

// The result tells the caller whether a gem was there, so one that lies in two runs is removed
// once.
bool MatchBoard::clear(Cell cell) {
    if (at(cell) == kEmpty) return false;
    set(cell, kEmpty);
    return true;
}

std::vector<Fall> MatchBoard::collapse(Random& random) {
    std::vector<Fall> falls;
    for (int column = 1; column <= pColumns; ++column) {
        int gaps = 0;
        // From the bottom up, so gaps is the number of holes below the gem and also how far it
        // falls. In a column of five with rows 3 and 4 empty, row 5 stays, row 2 drops to 4 and
        // row 1 to 3.
        for (int row = pRows; row >= 1; --row) {
            const Cell cell{row, column};
            if (at(cell) == kEmpty) {
                ++gaps;
            } else if (gaps > 0) {
                const Cell to{row + gaps, column};
                set(to, at(cell));
                set(cell, kEmpty);
                falls.push_back({cell, to});
            }
        }
        // The new gems come down as a column, the lowest first.
        for (int row = gaps; row >= 1; --row) {
            set({row, column}, random.between(1, pKinds));
            // New gems start as many rows higher as there were holes: with two, they come from
            // rows 0 and -1 to rows 2 and 1. Those starting cells are for the animation only and
            // are not on the board.
            falls.push_back({{row - gaps, column}, {row, column}, true});
        }
    }
    return falls;
}

std::optional<int> createNotRepeatedRandom(int kinds, const std::vector<int>& excluded, Random& random) {
    // Trying the kinds in shuffled order needs no second draw when one is excluded, and it ends
    // with nothing if all of them are.
    for (const int kind : unsortedTable(kinds, random))
        if (!hasItem(excluded, kind)) return kind;
    return {};
}

MatchBoard drawStartBoard(int rows, int columns, int kinds, Random& random) {
    // Half as many hints as rows, compared without rounding: 7 rows ask for 3.5, so 4 are needed.
    const double wanted = rows / 2.0;
    std::optional<MatchBoard> best;
    int bestCount = -1;
    for (int attempt = 0; attempt < kStartBoardAttempts; ++attempt) {
        MatchBoard board = MatchBoard::generate(rows, columns, kinds, random);
        const int count = getLength(board.hintMoves());
        if (count >= wanted) return board;
        // Starting from -1, even a first board without a hint is kept, so there is one to fall
        // back on. Of equally good boards the earliest stays.
        if (count > bestCount) best = std::move(board), bestCount = count;
    }
    logLine("No board of {} x {} with {} kinds offers {} moves: the best offers {}", rows, columns, kinds, wanted,
            bestCount);
    return *std::move(best);
}

}  // namespace frostfin::board
