/*
 * Throws the ball by pulling it back and letting go, first with one weak pull that has to miss,
 * then with computed lobs until the game is over. A throw starts only after the whistle wait,
 * which also ends the loop.
 */
#include "core/booksystem/sceneitems/games/arcade/simplebasket.h"

#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::simplebasket;

constexpr double kFall = 1050, kSpeedPerPull = 6;  // as a child soon learns them

/// A lob at the hoop.
Point aim(Child& child, const simplebasket& game) {
    constexpr double kSeconds = 1.15;
    const Point way = game.pBasket->position() - game.pBall->position();
    // Falling adds kFall * t / 2 to the mean speed, so that much is taken off beforehand: 1050 *
    // 1.15 / 2 is about 604 units a second upwards, as y grows downwards.
    const Point velocity = way / kSeconds - Point{0, kFall * kSeconds / 2};
    // The pull points against the flight: 600 units a second to the right needs 100 units to the
    // left.
    return -velocity / kSpeedPerPull + wobble(child);
}

void play(Child& child, simplebasket& game) {
    const auto waitForWhistle = [&] {
        child.waitFor([&] { return game.pUserCanPlay || child.isGameOver(); }, "the whistle");
        return !child.isGameOver();
    };
    waitForWhistle();
    const Point ball = Child::centreOf(game.pBall);
    child.drag(ball, ball + Point{-30, 30});
    waitForWhistle();
    child.expect(game.pIteration == 1, "a miss brings another throw in the same round");

    while (waitForWhistle()) {
        child.press(ball);
        child.slideTo(ball + aim(child, game));
        if (game.pIteration > 1) child.midPlay();
        child.lift();
    }
}

const Autoplayer autoplayer("arcade.simplebasket", play);

}  // namespace
}  // namespace frostfin
