#include "core/booksystem/sceneitems/games/arcade/mazechase.h"

#include <map>
#include <set>

#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::mazechase;
using namespace arcade::chase;

/// The first step of the shortest way to any goal that passes no shunned cell.
Way firstStep(const Board& board, Cell from, const std::set<Cell>& goals, std::set<Cell> shunned) {
    shunned.insert(from);
    for (std::deque<std::pair<Cell, Way>> open{{from, Way::stopped}}; !open.empty(); open.pop_front())
        for (const Way way : kWays) {
            const Cell next = open.front().first.towards(way);
            const Way first = open.front().first == from ? way : open.front().second;
            if (board.isWall(next) || !shunned.insert(next).second) continue;
            if (goals.contains(next)) return first;
            open.emplace_back(next, first);
        }
    return Way::stopped;
}

/// How many steps each cell lies from the nearest excavator.
std::map<Cell, int> distancesFromExcavators(const mazechase& game) {
    std::map<Cell, int> distance;
    std::deque<Cell> open;
    for (const auto& excavator : game.pEnemies)
        if (distance.emplace(excavator->pPosition, 0).second) open.push_back(excavator->pPosition);
    for (; !open.empty(); open.pop_front())
        for (const Way way : kWays) {
            const Cell next = open.front().towards(way);
            if (!game.pBoard.isWall(next) && distance.emplace(next, distance[open.front()] + 1).second)
                open.push_back(next);
        }
    return distance;
}

/// With no safe way to a tree, a child runs from the nearest excavator rather than wait for it.
Way wayAway(const mazechase& game) {
    const auto distance = distancesFromExcavators(game);
    const auto farness = [&](Cell cell) {
        const auto found = distance.find(cell);
        return found == distance.end() ? game.pBoard.rows() * game.pBoard.columns() : found->second;
    };
    const Cell here = game.getPlayerPosition();
    Way best = Way::stopped;
    int farthest = farness(here);
    for (const Way way : kWays) {
        const Cell next = here.towards(way);
        if (game.pBoard.isWall(next) || farness(next) <= farthest) continue;
        farthest = farness(next);
        best = way;
    }
    return best;
}

/// The card first, then the trees, keeping clear of the excavators.
Way wayToSave(const mazechase& game) {
    std::set<Cell> goals, danger;
    for (const auto& target : game.pTrees)
        if (target.object == game.pCard || !isInPlay(game.pCard) || game.pCard->pFound) goals.insert(target.pPosition);
    for (const auto& excavator : game.pEnemies) {
        danger.insert(excavator->pPosition);
        for (const Way way : kWays) danger.insert(excavator->pPosition.towards(way));
    }
    // A target on the jaguar's own cell is taken only by stepping off and back onto it.
    const Cell here = game.getPlayerPosition();
    if (goals.erase(here))
        for (const Way way : kWays)
            if (!game.pBoard.isWall(here.towards(way))) goals.insert(here.towards(way));
    const Way way = firstStep(game.pBoard, here, goals, danger);
    return way == Way::stopped ? wayAway(game) : way;
}

Way wayIntoTrouble(const mazechase& game) {
    std::set<Cell> goals;
    for (const auto& excavator : game.pEnemies) goals.insert(excavator->pPosition);
    return firstStep(game.pBoard, game.getPlayerPosition(), goals, {});
}

/// Pushes the joystick until the jaguar sets off.
void takeStep(Child& child, const mazechase& game, Way way) {
    if (way == Way::stopped || !game.pPlayer.pActive) return child.step();
    const Cell from = game.getPlayerPosition();
    const Point centre = game.pControls->localToContent({});
    child.press(centre);
    child.moveTo(centre + game.pBoard.place(from.towards(way)) - game.pBoard.place(from));
    child.waitFor([&] { return game.getPlayerPosition() != from || !game.pPlayer.pActive; }, "a step", 1s);
    child.expect(!game.pPlayer.pActive || game.getPlayerPosition() == from.towards(way), "it goes where it is pushed");
    child.lift();
}

void play(Child& child, mazechase& game) {
    Way way = Way::stopped;
    while (game.pLivesLeft > 0 && (game.isCardDue() || game.pSavedTrees.count < 5)) {
        if (wayToSave(game) != way) child.run(kReactionTime);  // every turn takes a small child a moment
        takeStep(child, game, way = wayToSave(game));
        if (game.pPlayer.pActive && game.pSavedTrees.count > 0) child.midPlay();
    }
    while (game.pLivesLeft > 0) takeStep(child, game, wayIntoTrouble(game));
}

const Autoplayer autoplayer("arcade.pacman", play);

}  // namespace
}  // namespace frostfin
