/*
 * Checks the board's rules without any display: drawing a start board, finding runs, listing hint
 * moves and letting gems fall. Most boards are written out as digits through boardOf, so the
 * expected cells can be read off the drawing. Random boards come from fixed seeds, which makes a
 * failing one repeatable.
 */
#include "core/booksystem/sceneitems/games/board/matchboard.h"

#include <gmock/gmock.h>

#include "core/libs/tablehelper.h"
#include "engine/base/log.h"

namespace frostfin::board {
namespace {

/// A board drawn as lines of digits, the top line first; "." is an empty cell.
MatchBoard boardOf(const std::vector<std::string>& lines, int kinds = 6) {
    // The first line sets the number of columns, so every line must be at least that long. Cells
    // count from 1 and the strings from 0, hence the - 1 below.
    MatchBoard board(getLength(lines), getLength(lines.front()), kinds);
    for (int row = 1; row <= board.rows(); ++row)
        for (int column = 1; column <= board.columns(); ++column) {
            const char gem = lines[row - 1][column - 1];
            board.set({row, column}, gem == '.' ? MatchBoard::kEmpty : gem - '0');
        }
    return board;
}

// Takes the board by value, so the trial swap leaves the caller's board as it was.
bool isMove(MatchBoard board, const Move& move) {
    if (!MatchBoard::areNeighbours(move.from, move.to)) return false;
    board.swap(move.from, move.to);
    return !board.runs().empty();
}

TEST(MatchBoards, EveryStartBoardHasNoRunAndEnoughMovesThatAllWin) {
    const struct { int rows, columns, kinds; } sizes[] = {{6, 8, 5}, {7, 7, 6}, {6, 7, 5}, {8, 8, 6}, {5, 5, 3}};
    for (const auto& [rows, columns, kinds] : sizes)
        for (int seed = 0; seed < 3000; ++seed) {
            Random random(seed);
            const MatchBoard board = drawStartBoard(rows, columns, kinds, random);
            ASSERT_TRUE(board.runs().empty()) << "seed " << seed;
            const std::vector<Move> hints = board.hintMoves();
            // The division is by 2.0 so that odd sizes round up: 7 rows ask for 3.5 and therefore
            // 4 hints, where whole-number division would accept 3.
            ASSERT_GE(getLength(hints), rows / 2.0) << "seed " << seed;
            ASSERT_TRUE(std::ranges::all_of(hints, [&](const Move& move) { return isMove(board, move); }));
            for (int row = 1; row <= rows; ++row)
                for (int column = 1; column <= columns; ++column)
                    ASSERT_THAT(board.at({row, column}), testing::AllOf(testing::Ge(1), testing::Le(kinds)));
        }
}

TEST(MatchBoards, AFreshBoardHasNoRunWhateverItsKinds) {
    Random random(3);
    // Three kinds is the smallest number accepted; two are refused with an exception, as checked
    // below.
    for (int kinds = 3; kinds <= 8; ++kinds)
        for (int round = 0; round < 300; ++round) ASSERT_TRUE(MatchBoard::generate(9, 9, kinds, random).runs().empty());
    EXPECT_THROW(MatchBoard::generate(5, 5, 2, random), std::invalid_argument);
}

TEST(MatchBoards, AStartThatFindsNoGoodBoardSettlesForTheBest) {
    int complaints = 0;
    // The sink holds a reference to the local counter, so the usual sink has to be back in place
    // before this test ends.
    const LogSink usual = setLogSink([&](const std::string& line) { complaints += mentions(line, "No board"); });
    Random random(1);
    // Three rows ask for two hint moves, which a 3 x 3 board of forty kinds hardly ever offers.
    const MatchBoard board = drawStartBoard(3, 3, 40, random);
    setLogSink(usual);
    EXPECT_EQ(complaints, 1);
    EXPECT_TRUE(board.runs().empty());
    EXPECT_LT(getLength(board.hintMoves()), 2);
}

TEST(MatchBoards, RunsAreFoundRowsFirstAndACrossingGemIsInBoth) {
    // Four in a line make one run of four, not two overlapping runs of three. Column 1 reads 1, 2,
    // 2, 2, so its run starts in row 2, and it is listed after the row's. The two 5s in the last
    // column are too short to count.
    const MatchBoard board = boardOf({
        "11114",
        "23435",
        "24415",
        "24116",
    });
    EXPECT_THAT(board.runs(),
                testing::ElementsAre(board::Run{{1, 1}, {1, 2}, {1, 3}, {1, 4}}, board::Run{{2, 1}, {3, 1}, {4, 1}}));
}

TEST(MatchBoards, AnLShapeIsTwoRunsThatShareTheirCorner) {
    const MatchBoard board = boardOf({
        "34562",
        "45111",
        "23461",
        "65231",
    });
    // Cell {2, 5} is listed in both runs: six entries, but five different gems. Code that counts
    // or clears gems from the runs must allow for that.
    EXPECT_THAT(board.runs(),
                testing::ElementsAre(board::Run{{2, 3}, {2, 4}, {2, 5}}, board::Run{{2, 5}, {3, 5}, {4, 5}}));
}

TEST(MatchBoards, HintsListTheMovesThatCompleteAWindowAndCountRepeats) {
    const MatchBoard board = boardOf({
        "3456",
        "1214",
        "5366",
    });
    // The 2 in row 2 lies between two 1s, but no 1 stands beside it to take its place.
    EXPECT_THAT(board.hintMoves(), testing::IsEmpty());
    const MatchBoard better = boardOf({
        "3156",
        "1214",
        "5166",
    });
    // All four moves end in the gap at {2, 2}: from is the gem that comes in, to is the place it
    // fills. The row window 1 _ 1 is filled from above or below and comes first, then the column
    // window, filled from the left or right.
    EXPECT_THAT(better.hintMoves(), testing::ElementsAre(Move{{1, 2}, {2, 2}}, Move{{3, 2}, {2, 2}},
                                                         Move{{2, 1}, {2, 2}}, Move{{2, 3}, {2, 2}}));
    // A move along the line, 1 1 _ 1, wins but is no hint.
    const MatchBoard along = boardOf({"11213", "23452"});
    // Swapping columns 3 and 4 of the top row gives 1 1 1 2 3. An empty hint list therefore does
    // not mean that the board is stuck; hasMove answers that.
    EXPECT_TRUE(along.hasMove());
    EXPECT_THAT(along.hintMoves(), testing::IsEmpty());
}

TEST(MatchBoards, GemsFallOntoTheGapsAndNewOnesFillTheTop) {
    MatchBoard board = boardOf({
        "12",
        "34",
        "..",
        "5.",
    });
    Random random(4);
    // In column 1 the 5 stays, the 3 and the 1 drop one row and one new gem enters. In column 2
    // the 4 and the 2 drop two rows and two new gems enter, which makes three new ones in all.
    const std::vector<Fall> falls = board.collapse(random);
    EXPECT_EQ(board.at({4, 1}), 5);
    EXPECT_EQ(board.at({3, 1}), 3);
    EXPECT_EQ(board.at({2, 1}), 1);
    EXPECT_EQ(board.at({4, 2}), 4);
    EXPECT_EQ(board.at({3, 2}), 2);
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 2; ++column) EXPECT_NE(board.at({row, column}), MatchBoard::kEmpty);
    const auto isNew = [](const Fall& fall) { return fall.isNew; };
    EXPECT_EQ(std::ranges::count_if(falls, isNew), 3);
    for (const Fall& fall : falls) {
        EXPECT_EQ(fall.from.column, fall.to.column);
        // Strictly less, so a gem that keeps its place, such as the 5, must not be listed as a
        // fall.
        EXPECT_LT(fall.from.row, fall.to.row);
        // New gems start in rows above the board, at 0 or less, so that they can be shown falling
        // in from outside.
        EXPECT_EQ(fall.isNew, fall.from.row < 1);
    }
    EXPECT_THAT(falls, testing::Contains(testing::Field(&Fall::to, Cell{1, 2})));
}

TEST(MatchBoards, AKindIsDrawnOnlyWhereOneIsLeft) {
    Random random(5);
    for (int round = 0; round < 200; ++round) EXPECT_EQ(createNotRepeatedRandom(4, {1, 2, 4}, random), 3);
    // With every kind excluded the answer is empty, so callers have to handle a draw that yields
    // nothing.
    EXPECT_EQ(createNotRepeatedRandom(2, {1, 2}, random), std::nullopt);
}

}  // namespace
}  // namespace frostfin::board
