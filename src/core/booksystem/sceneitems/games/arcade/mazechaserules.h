// The rules of the maze chase that need no screen: the board, the levels, how the excavators find their way,
// and what the joystick makes of a finger.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace frostfin::arcade::chase {

inline constexpr int kRows = 15, kColumns = 19;
inline constexpr double kCellSize = 46;

enum class Way { stopped, up, down, left, right };
inline constexpr Way kWays[] = {Way::up, Way::down, Way::left, Way::right};

/// Rows and columns count from 1, from the top left.
struct Cell {
    int row = 0, column = 0;

    auto operator<=>(const Cell&) const = default;
    Cell towards(Way way) const;
    /// Its middle, in the board's group.
    Point place() const { return Point{column - 1.0, row - 1.0} * kCellSize; }
};

bool isWall(Cell cell);
/// Row by row.
std::vector<Cell> freeCells();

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
std::vector<Way> allowedWays(Cell from, Way heading);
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
Way playerWay(Cell from, Point push, Way intention);

}  // namespace frostfin::arcade::chase
