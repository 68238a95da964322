// The spirograph as a child plays it: it takes a wheel and a pen colour from the menu, drags the wheel round the
// ring lap after lap, sees the pen leave its loops, and goes on until the star comes.
#include "core/booksystem/sceneitems/games/paintandcolor/spirograph.h"

#include "players/paintandcolor/freedrawing.h"

namespace frostfin {
namespace {

using paintandcolor::spirograph;

/// Round the ring with the wheel, from where it stands, as far as `laps` go; the finger keeps its grip.
void roll(Child& child, spirograph& game, double laps) {
    const Ref<Group>& wheel = game.pSpirograph.pInnerCircle.group;
    const Point centre = game.pGameGroup->localToContent(game.pSpirograph.pCenter);
    const Point start = Child::centreOf(wheel);
    const Point grip = start - centre;
    const double radius = grip.length(), from = std::atan2(grip.y, grip.x);
    child.press(start);
    const int steps = static_cast<int>(laps * 90);
    for (int i = 1; i <= steps; ++i) {
        const double angle = from + 2 * std::numbers::pi * i / 90;
        child.moveTo(centre + Point{radius * std::cos(angle), radius * std::sin(angle)});
    }
    child.lift();
}

void play(Child& child, spirograph& game) {
    child.waitForTurn();
    for (int turn = 0; !game.pReward->isGiven(); ++turn) {
        if (turn % 2 == 1) chooseTool(child, *game.pMenu, "spirograph", static_cast<std::size_t>(turn / 2 + 1));
        if (turn % 3 == 2) chooseTool(child, *game.pMenu, "color", static_cast<std::size_t>(turn / 3 + 1));
        if (turn == 4) chooseTool(child, *game.pMenu, "paper", 2);
        const Point pen = game.pSpirograph.pInnerCircle.pHole->localToContent({});
        roll(child, game, 1.5);
        const Point moved = game.pSpirograph.pInnerCircle.pHole->localToContent({});
        // Long drawings are flattened into one picture, but the line under way is always live.
        child.expect(distance(pen, moved) > 1 && !game.pLines.empty(), "the pen draws as the wheel rolls");
        if (turn == 1) child.midPlay();
        if (turn == 5) {
            chooseTool(child, *game.pMenu, "reset", 0);
            child.expect(game.pLines.empty(), "the bin erases the drawing");
        }
        child.run(300ms);
    }
    expectStoredAsDone(child, *game.pReward, spirograph::kProgressName);
}

const Autoplayer autoplayer("paintandcolor.spirograph", play, Ending::never);

}  // namespace
}  // namespace frostfin
