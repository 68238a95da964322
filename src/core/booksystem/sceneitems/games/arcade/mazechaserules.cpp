/*
 * Decides where figures may go and where they want to go, on a grid of characters and without any
 * display. Moves are tested by stepping to the neighbouring cell and asking whether it is a wall.
 * Excavators first collect their open ways and then pick one that leads towards a goal; the
 * player's way comes from the joystick's push, with the finger's recent movement settling which
 * axis is tried first.
 */
#include "core/booksystem/sceneitems/games/arcade/mazechaserules.h"

#include <array>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/libs/tablehelper.h"

namespace frostfin::arcade::chase {
namespace {

using enum Way;

constexpr std::size_t kRememberedMoves = 20;
constexpr double kLeastIntention = 30, kDeadZone = 20;

// Not meant for stopped, which would give left; allowedWays() passes only a heading that it found
// open.
Way reverseOf(Way way) {
    return way == up ? down : way == down ? up : way == left ? right : left;
}

Way verticalWay(double dy) {
    return dy < 0 ? up : dy > 0 ? down : stopped;
}

Way horizontalWay(double dx) {
    return dx < 0 ? left : dx > 0 ? right : stopped;
}

}  // namespace

Cell Cell::towards(Way way) const {
    return {row + (way == down) - (way == up), column + (way == right) - (way == left)};
}

Board::Board(std::vector<std::string> rows, double cellSize) : pRows(std::move(rows)), pCellSize(cellSize) {
    if (pRows.empty() || pRows.front().empty()) throw std::invalid_argument("the maze has no cells");
    // Written as a negation so that NaN is refused too.
    if (!(pCellSize > 0)) throw std::invalid_argument("the maze's cells have no size");
    for (const std::string& row : pRows) {
        if (row.size() != pRows.front().size()) throw std::invalid_argument("the maze's rows differ in length: " + row);
        if (row.find_first_not_of("#.D") != std::string::npos)
            throw std::invalid_argument("the maze has a cell that is neither wall, path nor depot: " + row);
    }
}

char Board::at(Cell cell) const {
    const bool inside = cell.row >= 1 && cell.row <= rows() && cell.column >= 1 && cell.column <= columns();
    return inside ? pRows[cell.row - 1][cell.column - 1] : '#';
}

bool Board::isWall(Cell cell) const {
    // Depot cells count as walls, so an excavator that has left cannot turn back in, and no tree
    // is planted there.
    return at(cell) != '.';
}

bool Board::isDepot(Cell cell) const {
    return at(cell) == 'D';
}

std::vector<Cell> Board::freeCells() const {
    std::vector<Cell> cells;
    for (int row = 1; row <= rows(); ++row)
        for (int column = 1; column <= columns(); ++column)
            if (!isWall({row, column})) cells.push_back({row, column});
    return cells;
}

const Level& levelData(int level) {
    using enum Kind;
    static const std::vector<Level> levels{
        {{hunter, hunter, hunter}, 300ms}, {{random}, 600ms},
        {{random, random}, 600ms},         {{random, hunter}, 600ms},
        {{random, hunter}, 550ms},         {{random, hunter}, 500ms},
        {{hunter, hunter}, 500ms},         {{hunter, hunter}, 450ms},
        {{random, random, hunter}, 450ms}, {{random, random, hunter}, 400ms},
        {{random, random, killer}, 400ms}, {{random, random, killer}, 350ms},
        {{random, hunter, killer}, 350ms}, {{random, hunter, killer}, 300ms},
        {{hunter, hunter, killer}, 300ms}, {{hunter, hunter, killer}, 250ms},
        {{hunter, killer, killer}, 250ms}, {{killer, killer, killer}, 250ms},
        {{killer, killer, killer}, 200ms},
    };
    // Levels count from 1, and those past the nineteenth use the last entry: level 25 reads index
    // 18. Level 0 would throw.
    return levels.at(std::min(level, getLength(levels)) - 1);
}

// All four routes end at row 8, column 10: from (10, 9), right leads to (10, 10) and two moves up
// to (8, 10). The maze must have a free cell there. A fifth excavator would throw.
const Berth& berth(std::size_t index) {
    static const std::vector<Berth> depot{
        {{9, 10}, {up}}, {{10, 10}, {up, up}}, {{10, 9}, {right, up, up}}, {{10, 11}, {left, up, up}}};
    return depot.at(index);
}

std::vector<Way> allowedWays(const Board& board, Cell from, Way heading) {
    std::vector<Way> ways;
    for (const Way way : kWays)
        if (!board.isWall(from.towards(way))) ways.push_back(way);
    // With the way ahead open, only turning back is ruled out. At a wall or a dead end the heading
    // is not in the list, and the way back stays.
    if (hasItem(ways, heading)) std::erase(ways, reverseOf(heading));
    return ways;
}

Way chooseWay(Cell from, const std::vector<Way>& allowed, std::optional<Cell> goal, Random& random) {
    std::vector<Way> preferred;
    // From (8, 10) to a goal at (5, 12), up and right are preferred where open. An axis that
    // already matches gives stopped, which is never among the allowed ways.
    if (goal)
        for (const Way way : {verticalWay(goal->row - from.row), horizontalWay(goal->column - from.column)})
            if (hasItem(allowed, way)) preferred.push_back(way);
    return random.pick(preferred.empty() ? allowed : std::as_const(preferred));
}

void Gesture::moveTo(Point finger) {
    pMoves.push_back(finger - std::exchange(pLast, finger));
    if (pMoves.size() > kRememberedMoves) pMoves.pop_front();
}

// Adds up the last 20 moves at most. A sum of (10, -35) means up, while (20, -25) stays within the
// threshold of 30 and means nothing yet.
Way Gesture::intention() const {
    const Point sum = std::accumulate(pMoves.begin(), pMoves.end(), Point{});
    if (std::max(std::abs(sum.x), std::abs(sum.y)) <= kLeastIntention) return stopped;
    return std::abs(sum.y) > std::abs(sum.x) ? verticalWay(sum.y) : horizontalWay(sum.x);
}

Way playerWay(const Board& board, Cell from, Point push, Way intention) {
    for (double* part : {&push.x, &push.y})
        if (std::abs(*part) < kDeadZone) *part = 0;

    // A push of (30, -60) tries up first and right second. If the finger has lately been going
    // sideways, right is tried first, so the player can turn into a side path before the push
    // itself has swung round.
    std::array ways{horizontalWay(push.x), verticalWay(push.y)};
    if (std::abs(push.y) > std::abs(push.x) && intention != left && intention != right) std::swap(ways[0], ways[1]);
    for (const Way way : ways)
        if (!board.isWall(from.towards(way))) return way;
    return stopped;
}

}  // namespace frostfin::arcade::chase
