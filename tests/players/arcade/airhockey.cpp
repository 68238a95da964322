#include "core/booksystem/sceneitems/games/arcade/airhockey.h"

#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::airhockey;

constexpr double kHandSpeed = 30;  // units a frame: a small child's swipe
constexpr double kMidline = 666, kGoalLine = 1220;

/// Swipes at a puck that is in the child's half, from behind it; otherwise guards the goal.
Point aim(const airhockey& game) {
    const Point puck = game.pPuck.image->position(), pusher = game.pUserPusher.image->position();
    if (puck.x < kMidline) return {kGoalLine, puck.y};
    return pusher.x > puck.x + 30 ? puck : Point{std::min(puck.x + 160, 1290.0), puck.y + (puck.y > 480 ? -60 : 60)};
}

void playPoint(Child& child, airhockey& game) {
    child.press(Child::centreOf(game.pUserPusher.image));
    for (Point goal = aim(game); game.pActive;) {
        if (looksAgain(child)) goal = aim(game) + wobble(child);
        const Point pusher = game.pUserPusher.image->position();
        const Point way = goal - pusher;
        child.moveTo(game.pGameGroup->localToContent(pusher + way.normalized() * std::min(way.length(), kHandSpeed)));
        if (game.pUserScore.count > 0 && std::abs(game.pPuck.image->x - kMidline) < 100) child.midPlay();
    }
    child.lift();
}

void play(Child& child, airhockey& game) {
    while (true) {
        child.waitFor([&] { return game.pActive || child.isGameOver(); }, "the whistle");
        if (child.isGameOver()) break;
        playPoint(child, game);
    }
    child.expect(game.pUserScore.count > game.pComputerScore.count, "only a won match completes the game");
}

const Autoplayer autoplayer("arcade.airhockey", play);

}  // namespace
}  // namespace frostfin
