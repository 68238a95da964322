/*
 * Walks a random path from the first column to the last, opening walls on the way, and repeats
 * whole walks until one has a fitting length. Each attempt starts on a grid with every wall
 * closed, and a walk that gets stuck is dropped as a whole. Further walls may be opened
 * afterwards, which leaves the path itself unchanged. When the wanted grid yields nothing, the
 * drawing functions turn to a second size.
 */
#include "core/booksystem/sceneitems/games/direction/maze.h"

#include "core/booksystem/sceneitems/games/common/draws.h"

namespace frostfin::direction {
namespace {

constexpr double kPathCellsPerColumn = 1.5;
constexpr int kLongestDetour = 3;  // of a race's shortest path, in cells
constexpr int kWinningLead = 2;

// The result of drawUntil wraps an already optional maze; value_or folds both layers into one, so
// running out of attempts also comes back as an absent maze.
template <class Accept>
std::optional<Maze> walkUntil(GridSize size, WalkRule rule, int startRow, Random& random, Accept acceptsLength) {
    return drawUntil([&] { return Maze::createMaze(size, rule, random, startRow); },
                     [&](const std::optional<Maze>& maze) { return maze && acceptsLength(getLength(maze->path())); },
                     kWalkAttempts)
        .value_or(std::nullopt);
}

std::optional<std::vector<Maze>> walkRace(GridSize size, int paths, Random& random) {
    // With 5 columns and a detour of 2, the winner has exactly 7 cells and every other path at
    // least 9. If one row finds no fitting walk, the whole race is given up.
    const int shortest = size.columns + random.between(1, kLongestDetour);
    const int winner = random.between(1, paths);
    std::vector<Maze> race;
    for (int row = 1; row <= paths; ++row) {
        auto maze = walkUntil(size, WalkRule::eastOnly, row, random, [&](int length) {
            return row == winner ? length == shortest : length >= shortest + kWinningLead;
        });
        if (!maze) return {};
        race.push_back(*std::move(maze));
    }
    return race;
}

}  // namespace

Side opposite(Side side) {
    // Indexed by the value of Side, so the order must follow that of the enum.
    constexpr std::array kOpposites{Side::south, Side::north, Side::east, Side::west};
    return kOpposites[static_cast<int>(side)];
}

Spot Spot::neighbour(Side side) const {
    return {pRow + (side == Side::south) - (side == Side::north),
            pColumn + (side == Side::east) - (side == Side::west)};
}

bool GridSize::contains(Spot spot) const {
    return spot.pRow >= 1 && spot.pRow <= rows && spot.pColumn >= 1 && spot.pColumn <= columns;
}

std::vector<Spot> GridSize::spots() const {
    std::vector<Spot> all;
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) all.push_back({row, column});
    return all;
}

std::optional<Maze> Maze::createMaze(GridSize size, WalkRule rule, Random& random, int startRow) {
    const Spot start{startRow, 1};
    if (!size.contains(start)) return {};
    Maze maze(size);
    if (!maze.createPath(start, rule, random)) return {};
    return maze;
}

bool Maze::createPath(Spot start, WalkRule rule, Random& random) {
    addToPath(start);
    const bool isThrough = addNextCell(start, rule, random);
    if (!isThrough && rule != WalkRule::eastOnly) logLine("No solution");
    return isThrough;
}

bool Maze::addNextCell(Spot from, WalkRule rule, Random& random) {
    std::vector<Side> offered = sidesOnGrid(from);
    // A walk that strays back into the first column is offered only the cell it came from, and so
    // ends there as a dead end.
    if (rule == WalkRule::eastOnly && from.pColumn == 1)
        std::erase_if(offered, [](Side side) { return side != Side::east; });

    for (const Side side : unsortTable(offered, random)) {
        if (!mayEnter(from, side, rule)) continue;
        const Spot next = from.neighbour(side);
        addToPath(next);
        openWall(from, side);
        // The first side that may be entered is final: the result of the deeper walk is returned
        // as it is, and the remaining sides are not tried.
        if (next.pColumn < pSize.columns) return addNextCell(next, rule, random);
        // Reaching the last column ends the walk, and the opened outer wall marks the exit.
        openWall(next, Side::east);
        return true;
    }
    return false;
}

std::vector<Side> Maze::sidesOnGrid(Spot spot) const {
    std::vector<Side> sides;
    for (const Side side : kSides)
        if (pSize.contains(spot.neighbour(side))) sides.push_back(side);
    return sides;
}

bool Maze::mayEnter(Spot from, Side side, WalkRule rule) const {
    const Spot next = from.neighbour(side);
    // The cell stepped from is left out, as it is on the path by nature. After (1,1), (1,2),
    // (2,2), a step west to (2,1) is refused under noTouch, because (1,1) lies north of it.
    const auto touchesPath = [&](Side beyond) { return beyond != opposite(side) && isPath(next.neighbour(beyond)); };
    return !isPath(next) && !(rule == WalkRule::noTouch && std::ranges::any_of(kSides, touchesPath));
}

void Maze::addToPath(Spot spot) {
    pCells[indexOf(spot)].pIsPath = true;
    pPath.push_back(spot);
}

void Maze::openWall(Spot spot, Side side) {
    pCells[indexOf(spot)].pWalls[static_cast<int>(side)] = false;
    // A wall between two cells is stored in both, so both copies must change together for isOpen
    // to agree from either side. At the outer edge there is only one.
    if (const Spot beyond = spot.neighbour(side); pSize.contains(beyond))
        pCells[indexOf(beyond)].pWalls[static_cast<int>(opposite(side))] = false;
}

bool Maze::isOpen(Spot spot, Side side) const {
    return pSize.contains(spot) && !pCells[indexOf(spot)].pWalls[static_cast<int>(side)];
}

void Maze::complicateMaze(Random& random) {
    for (const Spot spot : pSize.spots()) {
        if (isPath(spot)) continue;
        const std::vector<Side> sides = unsortTable(sidesOnGrid(spot), random);
        // Only sides that lead to another cell are considered, so the outer edge stays shut. A
        // cell whose inner walls are all open already is left alone.
        const auto closed = std::ranges::find_if(sides, [&](Side side) { return !isOpen(spot, side); });
        if (closed != sides.end()) openWall(spot, *closed);
    }
}

Maze drawMaze(GridSize size, WalkRule rule, Random& random) {
    return drawOnWorkingGrid(size, [&](GridSize grid) {
        // On 5 columns the threshold is 7.5, so a path needs 8 cells.
        return walkUntil(grid, rule, 1, random,
                         [&](int length) { return length >= kPathCellsPerColumn * grid.columns; });
    });
}

std::vector<Maze> drawRace(GridSize size, int paths, Random& random) {
    // Path n starts in row n, so the fallback grid needs a row for each path: 7 paths give 7 x 5.
    const GridSize safe{.rows = std::max(paths, GridSize().rows)};
    return drawOnWorkingGrid(
        size, [&](GridSize grid) { return walkRace(grid, paths, random); }, safe);
}

}  // namespace frostfin::direction
