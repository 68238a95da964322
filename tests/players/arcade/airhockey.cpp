#include "core/booksystem/sceneitems/games/arcade/airhockey.h"

#include "drive/catalogue.h"
#include "drive/commands.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::airhockey;

constexpr double kHandSpeed = 30;  // units a frame: a small child's swipe
// Where the child keeps its pusher, from the mouth of its own goal: on guard, and at the farthest.
constexpr double kGuard = 190, kNearest = 120;
constexpr double kStill = 100;  // units a second: a puck that the child sees lying still

/// Whether the child can get at the puck: in its half, or lying still just over the line.
bool isWithinReach(const airhockey& game) {
    const Point puck = game.pPuck.image->position();
    const double reach = game.pTable.childsHalf - game.pUserPusher.image->width() / 2 - game.pPuck.image->width() / 2;
    return puck.x >= game.pTable.middle() || (puck.x > reach && game.pPuck.body->velocity().length() < kStill);
}

/// Swipes at a puck that it can reach, from behind it; otherwise guards the goal.
Point aim(const airhockey& game) {
    const airhockey::Table& table = game.pTable;
    const Point puck = game.pPuck.image->position(), pusher = game.pUserPusher.image->position();
    const double goal = table.rightGoal.left;
    if (!isWithinReach(game)) return {goal - kGuard, puck.y};
    if (pusher.x > puck.x + 30) return puck;
    return {std::min(puck.x + 160, goal - kNearest), puck.y + (puck.y > table.across() ? -60 : 60)};
}

void playPoint(Child& child, airhockey& game) {
    child.press(Child::centreOf(game.pUserPusher.image));
    for (Point goal = aim(game); game.pActive;) {
        if (looksAgain(child)) goal = aim(game) + wobble(child);
        const Point pusher = game.pUserPusher.image->position();
        const Point way = goal - pusher;
        child.moveTo(game.pGameGroup->localToContent(pusher + way.normalized() * std::min(way.length(), kHandSpeed)));
        if (game.pUserScore.count > 0 && std::abs(game.pPuck.image->x - game.pTable.middle()) < 100) child.midPlay();
    }
    child.lift();
}

bool isPlayButtonShown(const airhockey& game) {
    return game.pBlackBg && game.pBlackBg->isVisible;
}

void play(Child& child, airhockey& game) {
    while (true) {
        // A lost match starts again by itself, behind the play button if the page has one.
        child.waitFor(
            [&] { return (game.pActive && !game.pGameFinished) || isPlayButtonShown(game) || child.isGameOver(); },
            "the whistle");
        if (child.isGameOver()) break;
        if (isPlayButtonShown(game))
            pressPlayButton(child);
        else
            playPoint(child, game);
    }
    child.expect(game.pUserScore.count > game.pComputerScore.count, "only a won match completes the game");
}

const Autoplayer autoplayer("arcade.airhockey", play);

}  // namespace
}  // namespace frostfin
