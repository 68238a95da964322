/*
 * Checks the drawing of mazes over many seeds: a single path from the first column to an exit in
 * the last, extra openings that leave that path alone, races with a clear winner, and grids too
 * small for a walk. One helper compares the walls of a maze with its path, cell by cell. The
 * fixture listens to the log and counts the lines that report a grid without a path, so the tests
 * can tell a drawn maze from a replacement.
 */
#include "core/booksystem/sceneitems/games/direction/maze.h"

#include <gmock/gmock.h>

#include <set>

#include "core/libs/tablehelper.h"

namespace frostfin::direction {
namespace {

class Mazes : public testing::Test {
protected:
    // The sink captures this fixture, so the former one must be back before the fixture is gone.
    ~Mazes() override { setLogSink(pUsualSink); }

    int fallbacks = 0;
    Random random{1};

private:
    LogSink pUsualSink = setLogSink([this](const std::string& line) { fallbacks += mentions(line, "has no path"); });
};

/// The path is one chain to the last column, and only the walls along it and the way out are open.
bool isBarePath(const Maze& maze, WalkRule rule) {
    const std::vector<Spot>& path = maze.path();
    if (std::set(path.begin(), path.end()).size() != path.size()) return false;
    const auto placeOf = [&](Spot spot) { return std::ranges::find(path, spot) - path.begin(); };
    int links = 0;
    for (const Spot spot : maze.size().spots()) {
        if (maze.isPath(spot) != hasItem(path, spot)) return false;
        // A path cell lies in the last column exactly when it is the exit, so the path ends as
        // soon as it gets there.
        if (maze.isPath(spot) && (spot.pColumn == maze.size().columns) != (spot == maze.exit())) return false;
        for (const Side side : kSides) {
            const Spot next = spot.neighbour(side);
            const bool touches = maze.isPath(spot) && maze.isPath(next);
            const bool isLink = touches && std::abs(placeOf(spot) - placeOf(next)) == 1;
            if (maze.isOpen(spot, side) != (isLink || (spot == maze.exit() && side == Side::east))) return false;
            // Under noTouch, two path cells may be neighbours only if one follows the other.
            if (rule == WalkRule::noTouch && touches != isLink) return false;
            links += isLink;
        }
    }
    // Each link is met from both of its cells, so a path of 8 cells has 7 links and counts 14.
    // Fewer would mean a jump between cells that are not neighbours.
    return links == 2 * (getLength(path) - 1);
}

TEST_F(Mazes, EveryMazeHasItsPath) {
    using enum WalkRule;
    const struct {
        WalkRule rule;
        GridSize size;
        // The fewest cells seen over all seeds. In the 3 by 3 grid that is 5: {1, 1}, {1, 2}, {2,
        // 2}, {3, 2}, {3, 3}.
        int shortest;
    } cases[] = {{plain, {5, 5}, 8},   {plain, {2, 4}, 6},   {plain, {3, 3}, 5},
                 {noTouch, {5, 5}, 8}, {noTouch, {4, 4}, 6}, {noTouch, {3, 3}, 5}};
    for (const auto& [rule, size, shortest] : cases) {
        std::set<int> lengths;
        for (int seed = 0; seed < 2000; ++seed) {
            Random seeded(seed);
            const Maze maze = drawMaze(size, rule, seeded);
            ASSERT_TRUE(isBarePath(maze, rule)) << "seed " << seed;
            ASSERT_EQ(maze.path()[1], (Spot{1, 2}));
            lengths.insert(getLength(maze.path()));
        }
        EXPECT_EQ(*lengths.begin(), shortest);
    }
    EXPECT_EQ(fallbacks, 0);
}

TEST_F(Mazes, ExtraOpeningsReachEveryCellButSpareThePathAndTheBorder) {
    for (int round = 0; round < 500; ++round) {
        // Kept as drawn, because complicateMaze changes the maze in place and the spared walls are
        // compared with this one.
        const Maze bare = drawMaze({}, WalkRule::plain, random);
        Maze maze = bare;
        maze.complicateMaze(random);
        for (const Spot spot : maze.size().spots()) {
            ASSERT_TRUE(std::ranges::any_of(kSides, [&](Side side) { return maze.isOpen(spot, side); }));
            for (const Side side : kSides) {
                const Spot next = spot.neighbour(side);
                const bool isSpared = !maze.size().contains(next) || (maze.isPath(spot) && maze.isPath(next));
                // Any other wall may be open or shut, but both of its cells must agree on it.
                ASSERT_EQ(maze.isOpen(spot, side),
                          isSpared ? bare.isOpen(spot, side) : maze.isOpen(next, opposite(side)));
            }
        }
    }
}

TEST_F(Mazes, EveryRaceHasOneClearWinner) {
    for (int seed = 0; seed < 2000; ++seed) {
        Random seeded(seed);
        std::vector<int> lengths;
        for (int row = 0; const Maze& maze : drawRace({}, 3, seeded)) {
            ASSERT_TRUE(isBarePath(maze, WalkRule::eastOnly)) << "seed " << seed;
            // The racers start in rows 1, 2 and 3. The macro evaluates its arguments once, so the
            // row goes up by one for each maze.
            ASSERT_EQ(maze.path()[1], (Spot{++row, 2}));
            lengths.push_back(getLength(maze.path()));
        }
        std::ranges::sort(lengths);
        // Sorted, the shortest has 6 to 8 cells and the second at least 2 more, so no two can tie
        // for first.
        ASSERT_THAT(lengths, testing::ElementsAre(testing::AnyOf(6, 7, 8), testing::Ge(lengths[0] + 2), testing::_));
    }
    EXPECT_EQ(fallbacks, 0);
}

TEST_F(Mazes, AGridWithoutAWalkGivesWayToOneThatHasOne) {
    for (const GridSize size : {GridSize{1, 5}, {5, 2}, {2, 3}, {1, 1}, {0, 0}, {-2, 4}})
        EXPECT_EQ(drawMaze(size, WalkRule::plain, random).size(), GridSize());
    EXPECT_EQ(drawMaze({2, 6}, WalkRule::noTouch, random).size(), GridSize());
    EXPECT_EQ(drawRace({5, 2}, 3, random).back().size(), GridSize());
    // Six racers need a row each, so five rows become six.
    EXPECT_EQ(drawRace({5, 5}, 6, random).front().size(), (GridSize{6, 5}));
    // Six sizes in the loop, the noTouch grid and the two races make nine.
    EXPECT_EQ(fallbacks, 9);
    EXPECT_THAT(drawMaze({2, 1}, WalkRule::plain, random).path(), testing::ElementsAre(Spot{1, 1}, Spot{2, 1}));
}

}  // namespace
}  // namespace frostfin::direction
