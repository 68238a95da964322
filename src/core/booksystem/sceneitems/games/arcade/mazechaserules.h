// The rules of the maze chase that need no screen: the board, the levels, how the excavators find their way,
// and what the joystick makes of a finger.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace frostfin::arcade::chase {

enum class Way { stopped, up, down, left, right };
inline constexpr Way kWays[] = {Way::up, Way::down, Way::left, Way::right};

/// Rows and columns count from 1, from the top left.
struct Cell {
    int row = 0, column = 0;

    auto operator<=>(const Cell&) const = default;
    Cell towards(Way way) const;
};

/// The maze as the page draws it: walls, free cells, and the excavators' depot, which is walled in like the rest.
class Board {
public:
    Board() = default;
    /// Rows of equal length, of '#' wall, '.' free and 'D' depot. Throws std::invalid_argument on anything else.
    Board(std::vector<std::string> rows, double cellSize);

    int rows() const { return int(pRows.size()); }
    int columns() const { return pRows.empty() ? 0 : int(pRows.front().size()); }
    double cellSize() const { return pCellSize; }
    /// The whole board, in the units of its group.
    Size size() const { return {columns() * pCellSize, rows() * pCellSize}; }

    /// Anything beyond the edge is wall too, so that no move can leave the board.
    bool isWall(Cell cell) const;
    bool isDepot(Cell cell) const;
    /// Row by row.
    std::vector<Cell> freeCells() const;
    /// A cell's middle, in the board's group, whose origin is the middle of the top-left cell.
    Point place(Cell cell) const { return Point{cell.column - 1.0, cell.row - 1.0} * pCellSize; }

private:
    char at(Cell cell) const;

    std::vector<std::string> pRows;
    double pCellSize = 0;
};

enum class Kind { random, hunter, killer };
struct Level {
    std::vector<Kind> excavators;
    Millis timePerCell;
};
/// The last level repeats without end.
const Level& levelData(int level);

/// An excavator's place in the depot, and its way out through the walls.
struct Berth {
    Cell start;
    std::vector<Way> exitRoute;
};
const Berth& berth(std::size_t index);

/// An excavator turns back only where it cannot go straight on.
std::vector<Way> allowedWays(const Board& board, Cell from, Way heading);
/// One that leads nearer to the goal, if any does.
Way chooseWay(Cell from, const std::vector<Way>& allowed, std::optional<Cell> goal, Random& random);

/// One finger on the joystick, from its press on.
class Gesture {
public:
    explicit Gesture(Point start) : pStart(start), pLast(start) {}

    void moveTo(Point finger);
    Point push() const { return pLast - pStart; }
    /// Where the finger has been going lately, whichever side of its start it is on.
    Way intention() const;

private:
    Point pStart, pLast;
    std::deque<Point> pMoves;
};

/// The player slides along a wall when the push also leans that way.
Way playerWay(const Board& board, Cell from, Point push, Way intention);

}  // namespace frostfin::arcade::chase
