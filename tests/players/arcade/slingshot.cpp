#include "core/booksystem/sceneitems/games/arcade/slingshot.h"

#include "core/booksystem/sceneitems/games/arcade/slingshotchooselevel.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::slingshot;
using arcade::slingshotchooselevel;

constexpr double kFall = 450;   // units a second, each second, as a child soon learns it
constexpr int kPatience = 20;   // shots at one level
constexpr Point kDrop{-20, 0};  // far too short a pull

/// The level that shows the little card, while there is one; else the first that is not ticked yet.
void chooseNextLevel(Child& child) {
    child.waitForOverlay(slingshotchooselevel::kName);
    const auto& buttons = dynamic_cast<slingshotchooselevel&>(*scenes().overlay()).pButtons;
    const int next = slingshot::holdsCard(slingshot::kCardLevel) && slingshot::savedLevel() >= slingshot::kCardLevel
                         ? slingshot::kCardLevel
                         : std::min(slingshot::savedLevel() + 1, slingshot::kLevels);
    child.tap(buttons.at(next - 1));
    child.waitFor([] { return !scenes().overlay(); }, "the level to be set up");
}

/// False when the level is won instead.
bool waitForSnowball(Child& child, const slingshot& game) {
    child.waitFor([&] { return game.pState == slingshot::State::shooting || child.isGameOver(); }, "the next snowball");
    child.run(500ms);
    return !child.isGameOver();
}

/// How fast the snowball flies for each unit of pull, as the child saw at the last shot. It depends on the snowball.
double speedPerPull = 3.5;

/// At any target, in a flatter or a higher arc.
Point aim(Child& child, const slingshot& game) {
    const double seconds = child.whim.real(1.2, 2.6);
    const Point way = child.whim.pick(game.pEnemiesItems)->position() - game.pBullet->position();
    const Point velocity = way / seconds - Point{0, kFall * seconds / 2};
    // The flight begins where the snowball is let go, so a little farther off.
    return -velocity * 1.1 / speedPerPull + wobble(child);
}

void shoot(Child& child, const slingshot& game, Point pull) {
    const Point ball = Child::centreOf(game.pBullet), finger = ball + pull;
    const Rect reach = screen().area().inset(10, 10);
    const Point end{std::max(finger.x, reach.left), std::min(finger.y, reach.bottom)};
    child.press(ball);
    child.slideTo(end);
    if (game.pLevel >= slingshot::kCardLevel && pull != kDrop) child.midPlay();
    const Point pulled = end - ball;
    child.lift();
    // The way the snowball sets off shows how hard the pull was.
    const double before = game.pBullet->x;
    child.step();
    if (std::abs(pulled.x) > 5)
        speedPerPull = std::abs(game.pBullet->x - before) * kFramesPerSecond / std::abs(pulled.x);
}

void winLevel(Child& child, const slingshot& game) {
    chooseNextLevel(child);
    const std::size_t targets = game.pEnemiesItems.size();
    waitForSnowball(child, game);
    shoot(child, game, kDrop);
    waitForSnowball(child, game);
    child.expect(game.pEnemiesItems.size() == targets, "a dropped snowball knocks nothing out");

    for (int shots = 0; waitForSnowball(child, game); ++shots) {
        child.expect(shots < kPatience, fmt::format("level {} is won in good time", *game.pLevel));
        shoot(child, game, aim(child, game));
    }
}

void play(Child& child, slingshot& game) {
    for (winLevel(child, game); !gUsersManager->userHasCard(slingshot::kCard); winLevel(child, game)) {
        child.waitForOverlay("scenes.playagainpopup");
        child.tapItem("restartbutton");
    }
}

const Autoplayer autoplayer("arcade.angrybirds", play);

}  // namespace
}  // namespace frostfin
