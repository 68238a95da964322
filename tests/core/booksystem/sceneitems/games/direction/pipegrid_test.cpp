/*
 * Draws pipe grids from seeded random numbers and checks that water runs from the tap along the
 * drawn path and out of the last column. Each grid is kept as laid while a copy is scrambled,
 * turned back piece by piece and run again, so the two can be compared. Sizes with no way through
 * must give the default grid and a log line, which the fixture counts. The last tests look at a
 * single piece's turning and at single water steps.
 */
#include "core/booksystem/sceneitems/games/direction/pipegrid.h"

#include <gmock/gmock.h>

#include "core/libs/tablehelper.h"

namespace frostfin::direction {
namespace {

class Pipes : public testing::Test {
protected:
    // The installed sink writes to this fixture, so the former one must be back before the fixture
    // is gone.
    ~Pipes() override { setLogSink(pUsualSink); }

    // Declared ahead of pUsualSink because members initialise in that order, and the sink
    // installed there adds to this count.
    int fallbacks = 0;

private:
    LogSink pUsualSink = setLogSink([this](const std::string& line) { fallbacks += mentions(line, "has no path"); });
};

/// Turns each piece of the way until it joins the sides that the walk laid, as a child would.
void solve(PipeGrid& grid, const PipeGrid& laid) {
    for (const Spot spot : laid.path())
        for (int turns = 0; !grid.pieceAt(spot)->joins(laid.pieceAt(spot)->entry, laid.pieceAt(spot)->exit); ++turns) {
            // Four turns bring a piece back to where it began, so a piece that still does not join
            // will never do so. The assertion leaves only solve; the caller notices when its own
            // run of the water fails.
            ASSERT_LT(turns, 4);
            grid.turn(spot);
        }
}

TEST_F(Pipes, EveryGridHasAWayThroughThatTheScrambleOnlyTurns) {
    for (const GridSize size : {GridSize{5, 5}, GridSize{4, 5}, GridSize{5, 6}, GridSize{3, 4}})
        for (int seed = 0; seed < 3000; ++seed) {
            Random random(seed);
            const PipeGrid laid = drawPipes(size, random);
            ASSERT_EQ(laid.size(), size);
            const std::vector<Spot>& path = laid.path();
            ASSERT_EQ(path.front(), PipeGrid::kTap);
            ASSERT_EQ(path[1], (Spot{2, 1}));
            ASSERT_EQ(laid.pieceAt(path.back())->exit, Side::east);
            ASSERT_EQ(std::ranges::count_if(path, [&](Spot spot) { return spot.pColumn == size.columns; }), 1);
            PipeGrid grid = laid;
            ASSERT_TRUE(grid.runWater().second) << "as laid, seed " << seed;

            grid.complicateMaze(random);
            for (const Spot spot : size.spots()) {
                const bool isWay = hasItem(path, spot);
                ASSERT_EQ(bool(grid.pieceAt(spot)), isWay || spot.pColumn < size.columns);
                if (!isWay) continue;
                const Piece& shown = *grid.pieceAt(spot);
                const Piece& meant = *laid.pieceAt(spot);
                // The scramble may turn the way only between column 2 and the last: with five
                // columns, pieces in 3 and 4 may change.
                if (spot.pColumn < 3 || spot.pColumn == size.columns) {
                    ASSERT_TRUE(shown.joins(meant.entry, meant.exit));
                }
                ASSERT_EQ(shown.isStraight(), meant.isStraight());
            }
            solve(grid, laid);
            const auto [wet, isThrough] = grid.runWater();
            ASSERT_TRUE(isThrough) << "seed " << seed;
            ASSERT_EQ(wet, path);
        }
    EXPECT_EQ(fallbacks, 0);
}

TEST_F(Pipes, AGridWithoutAWayGivesWayToOneThatHasOne) {
    Random random(2);
    for (const GridSize size : {GridSize{1, 5}, GridSize{2, 1}, GridSize{0, 3}})
        EXPECT_EQ(drawPipes(size, random).size(), GridSize());
    EXPECT_EQ(fallbacks, 3);
}

TEST(PipePieces, FourTurnsComeBackAndThePictureTurnsClockwiseWithThem) {
    Piece bend{Side::north, Side::east};
    std::vector<double> rotations;
    for (int turn = 0; turn < 4; ++turn, bend.turn()) rotations.push_back(bend.rotation());
    EXPECT_THAT(rotations, testing::ElementsAre(0, 90, 180, 270));
    EXPECT_TRUE(bend.joins(Side::east, Side::north));
    Piece straight{Side::south, Side::north};
    EXPECT_EQ(straight.rotation(), 0);
    straight.turn();
    EXPECT_EQ(straight.rotation(), 90);
}

TEST(PipeWater, ABendMetByItsExitIsRunBackwardsAndAClosedSideStopsTheWater) {
    Random random(7);
    PipeGrid grid = drawPipes({}, random);
    const Spot second = grid.path()[1];
    const Side way = grid.pieceAt(second)->exit;
    EXPECT_EQ(grid.waterStep(second, way).kind, WaterStep::Kind::onward);
    // Water came in by the side that was the exit, so the step has made that side the entry.
    EXPECT_EQ(grid.pieceAt(second)->entry, way);
    const Piece& piece = *grid.pieceAt(second);
    const Side closed =
        *std::ranges::find_if(kSides, [&](Side side) { return side != piece.entry && side != piece.exit; });
    EXPECT_EQ(grid.waterStep(second, closed).kind, WaterStep::Kind::wrongWay);
    EXPECT_EQ(grid.waterStep({0, 1}, Side::south).kind, WaterStep::Kind::wrongWay);
}

}  // namespace
}  // namespace frostfin::direction
