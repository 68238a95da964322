// The mazes of the direction games: a grid of walled cells, and a path walked through it at random from the first
// column to the last. A walk never backs out of a dead end; it is thrown away and tried again on a fresh grid.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace frostfin::direction {

enum class Side { north, south, west, east };
inline constexpr std::array kSides{Side::north, Side::south, Side::west, Side::east};

Side opposite(Side side);

/// Counted from 1, from the top-left cell. It may lie outside the grid.
struct Spot {
    int pRow = 1, pColumn = 1;

    auto operator<=>(const Spot&) const = default;
    Spot neighbour(Side side) const;
};

struct GridSize {
    int rows = 5, columns = 5;

    bool operator==(const GridSize&) const = default;
    bool contains(Spot spot) const;
    /// Rows from top to bottom, each from left to right.
    std::vector<Spot> spots() const;
};

enum class WalkRule {
    plain,
    noTouch,   // the path never runs alongside itself, so it can be followed without walls
    eastOnly,  // the path leaves the first column at once
};

class Maze {
public:
    /// One attempt on a fresh grid. Absent when the walk ran into a dead end.
    static std::optional<Maze> createMaze(GridSize size, WalkRule rule, Random& random, int startRow = 1);
    /// Opens one more wall of every cell off the path, which makes side alleys and loops.
    void complicateMaze(Random& random);

    GridSize size() const { return pSize; }
    /// In walk order. The last is the exit cell, the only one in the last column.
    const std::vector<Spot>& path() const { return pPath; }
    Spot exit() const { return pPath.back(); }
    // Both are false outside the grid.
    bool isPath(Spot spot) const { return pSize.contains(spot) && pCells[indexOf(spot)].pIsPath; }
    bool isOpen(Spot spot, Side side) const;

private:
    struct Cell {
        std::array<bool, kSides.size()> pWalls{true, true, true, true};
        bool pIsPath = false;
    };

    explicit Maze(GridSize size) : pSize(size), pCells(size.rows * size.columns) {}

    bool createPath(Spot start, WalkRule rule, Random& random);
    bool addNextCell(Spot from, WalkRule rule, Random& random);
    std::vector<Side> sidesOnGrid(Spot spot) const;
    bool mayEnter(Spot from, Side side, WalkRule rule) const;
    void addToPath(Spot spot);
    void openWall(Spot spot, Side side);
    int indexOf(Spot spot) const { return (spot.pRow - 1) * pSize.columns + spot.pColumn - 1; }

    GridSize pSize;
    std::vector<Cell> pCells;
    std::vector<Spot> pPath;
};

/// How often a walk is tried before its grid counts as one that has none.
inline constexpr int kWalkAttempts = 5000;

/// `draw` takes a size and gives up with an absent result. The wanted size may admit none; the safe one must.
template <class Draw>
auto drawOnWorkingGrid(GridSize wanted, Draw draw, GridSize safe = {}) {
    auto result = draw(wanted);
    if (!result)
        logLine("A grid of {} x {} has no path: using {} x {}", wanted.rows, wanted.columns, safe.rows, safe.columns);
    while (!result) result = draw(safe);
    return *std::move(result);
}

/// A maze whose path starts at the top left and has at least half as many cells again as the grid has columns.
Maze drawMaze(GridSize size, WalkRule rule, Random& random);

/// Paths on grids of one size, the first starting in row 1, the second in row 2 and so on.
/// One of them is at least two cells shorter than every other.
std::vector<Maze> drawRace(GridSize size, int paths, Random& random);

}  // namespace frostfin::direction
