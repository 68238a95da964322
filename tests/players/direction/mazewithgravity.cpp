#include "core/booksystem/sceneitems/games/direction/mazewithgravity.h"

#include <deque>
#include <map>

#include "drive/catalogue.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

using direction::mazewithgravity;
using direction::Side;
using direction::Spot;

constexpr double kUnitsPerG = 9.8 * 30;  // the world's units a second squared that a full tilt gives
constexpr double kPull = 9, kBrake = 5;  // how hard the child leans towards the next cell, and against the speed
constexpr double kSteepest = 0.45;       // g: a small child does not turn the tablet over
constexpr double kReached = 0.3;         // of a cell, from its middle

/// The maze as the walls show it: a cell's side is closed where a cane lies along it.
struct Drawn {
    double pitch;
    std::vector<std::pair<Point, bool>> canes;  // middle, and whether it stands upright

    Spot spotAt(Point point) const {
        return {static_cast<int>(std::lround(point.y / pitch)) + 1, static_cast<int>(std::lround(point.x / pitch)) + 1};
    }
    Point centreOf(Spot spot) const { return {pitch * (spot.pColumn - 1), pitch * (spot.pRow - 1)}; }
    bool isClosed(Spot spot, Side side) const {
        const Point centre = centreOf(spot), half{pitch / 2, pitch / 2};
        switch (side) {
            case Side::north: return has({centre.x, centre.y - half.y}, false);
            case Side::south: return has({centre.x, centre.y + half.y}, false);
            case Side::west: return has({centre.x - half.x, centre.y}, true);
            case Side::east: return has({centre.x + half.x, centre.y}, true);
        }
        return true;
    }
    bool has(Point middle, bool upright) const {
        return std::ranges::any_of(canes, [&](const auto& cane) {
            const Point d = cane.first - middle;
            return cane.second == upright && std::abs(d.x) < 1 && std::abs(d.y) < 1;
        });
    }
};

Drawn readWalls(const mazewithgravity& game) {
    Drawn drawn{game.pPitch, {}};
    for (const auto& wall : game.pWalls)
        drawn.canes.push_back({wall.picture->position(), std::abs(std::remainder(wall.picture->rotation, 180)) > 45});
    return drawn;
}

/// The cells from the ball's to the goal's, by the shortest way between the canes.
std::vector<Spot> wayThrough(const Drawn& drawn, Spot from, Spot to) {
    std::map<Spot, Spot> cameFrom{{from, from}};
    std::deque<Spot> open{from};
    while (!open.empty()) {
        const Spot spot = open.front();
        open.pop_front();
        if (spot == to) break;
        for (const Side side : direction::kSides) {
            const Spot next = spot.neighbour(side);
            if (drawn.isClosed(spot, side) || cameFrom.contains(next)) continue;
            // Beyond the outer canes there is nothing to roll on.
            if (next.pRow < 1 || next.pColumn < 1 || next.pRow > 50 || next.pColumn > 50) continue;
            cameFrom[next] = spot;
            open.push_back(next);
        }
    }
    std::vector<Spot> way;
    if (!cameFrom.contains(to)) return way;
    for (Spot spot = to; spot != from; spot = cameFrom.at(spot)) way.push_back(spot);
    std::ranges::reverse(way);
    return way;
}

/// Leans the tablet so that the ball rolls towards the point and slows as it comes near.
void leanTowards(Child& child, Point ball, Point velocity, Point target) {
    const Point wanted = (target - ball) * kPull - velocity * kBrake;
    const double sign = device().orientation == platform::Orientation::landscapeLeft ? 1 : -1;
    const auto lean = [](double pull) { return std::clamp(pull / kUnitsPerG, -kSteepest, kSteepest); };
    // Leaning the tablet's y axis rolls the ball across the screen, its x axis up and down.
    child.tilt(sign * lean(wanted.y), sign * lean(wanted.x));
}

void rollToTheGoal(Child& child, mazewithgravity& game) {
    const Drawn drawn = readWalls(game);
    const Ref<DisplayObject> ball = game.pMazeRepresentation->pCharacter.object;
    const Ref<DisplayObject> goal = game.pMazeRepresentation->pObject.object;
    const std::vector<Spot> way = wayThrough(drawn, drawn.spotAt(ball->position()), drawn.spotAt(goal->position()));
    child.expect(!way.empty(), "the canes leave a way to the goal");

    Point last = ball->position();
    std::size_t next = 0;
    const int round = game.pIteration;
    for (int frame = 0; game.pIteration == round && !game.pGameFinished; ++frame) {
        child.expect(frame < 30 * 90, "the ball reaches its goal");
        const Point position = ball->position();
        const Point velocity = (position - last) * 30.0;
        last = position;
        while (next + 1 < way.size()) {
            const Point d = position - drawn.centreOf(way[next]);
            if (std::hypot(d.x, d.y) > kReached * drawn.pitch) break;
            ++next;
        }
        leanTowards(child, position, velocity, next + 1 < way.size() ? drawn.centreOf(way[next]) : goal->position());
        if (frame == 90) child.midPlay();  // on its way, clear of the start
    }
    child.tilt(0, 0);
}

void play(Child& child, mazewithgravity& game) {
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) rollToTheGoal(child, game);
}

const Autoplayer autoplayer("direction.mazewithgravity", play);

}  // namespace
}  // namespace frostfin
