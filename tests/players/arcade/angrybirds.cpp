/*
 * Plays the snowball game as a small child would, level after level, until the card is won. Each
 * level begins with a deliberate drop that must leave the targets standing, and then come aimed
 * shots. Every shot waits for the next snowball, and that same wait tells when the level is won.
 * After a win without the card, the popup's restart button leads back to the choice of level.
 */
#include "core/booksystem/sceneitems/games/arcade/angrybirds.h"

#include "core/booksystem/sceneitems/games/arcade/angrybirdschooselevel.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::angrybirds;
using arcade::angrybirdschooselevel;

constexpr double kFall = 450, kSpeedPerPull = 3.5;  // as a child soon learns them
constexpr int kPatience = 20;                       // shots at one level
constexpr Point kDrop{-20, 0};                      // far too short a pull

void chooseNextLevel(Child& child) {
    child.waitForOverlay(angrybirdschooselevel::kName);
    const auto& buttons = dynamic_cast<angrybirdschooselevel&>(*scenes().overlay()).pButtons;
    // Capped at the last button, for when the progress has gone past the final level.
    child.tap(buttons.at(std::min(gProgressManager->getGameLevel(), angrybirds::kLevels - 1)));
    child.waitFor([] { return !scenes().overlay(); }, "the level to be set up");
}

/// False when the level is won instead.
bool waitForSnowball(Child& child, const angrybirds& game) {
    child.waitFor([&] { return game.pState == angrybirds::State::shooting || child.isGameOver(); },
                  "the next snowball");
    // The win is judged only after this half second, so one that comes late still counts.
    child.run(500ms);
    return !child.isGameOver();
}

/// At any target, in a flatter or a higher arc.
Point aim(Child& child, const angrybirds& game) {
    // Picks a flight time and solves for the speed that covers the way in it, allowing for the
    // fall; y grows downwards. A target 600 to the right at equal height, in 2 seconds, needs
    // (300, -450). The pull is the opposite, about (-94, 141) before the wobble.
    const double seconds = child.whim.real(1.2, 2.6);
    const Point way = child.whim.pick(game.pEnemiesItems)->position() - game.pBullet->position();
    const Point velocity = way / seconds - Point{0, kFall * seconds / 2};
    // The flight begins where the snowball is let go, so a little farther off.
    return -velocity * 1.1 / kSpeedPerPull + wobble(child);
}

void shoot(Child& child, const angrybirds& game, Point pull) {
    const Point ball = Child::centreOf(game.pBullet), finger = ball + pull;
    const Rect reach = screen().area().inset(10, 10);
    child.press(ball);
    // Pulls go back and down, so the finger is held inside the screen at the left and bottom
    // edges.
    child.slideTo({std::max(finger.x, reach.left), std::min(finger.y, reach.bottom)});
    if (game.pLevel >= angrybirds::kCardLevel && pull != kDrop) child.midPlay();
    child.lift();
}

void winLevel(Child& child, const angrybirds& game) {
    chooseNextLevel(child);
    const std::size_t targets = game.pEnemiesItems.size();
    waitForSnowball(child, game);
    shoot(child, game, kDrop);
    waitForSnowball(child, game);
    child.expect(game.pEnemiesItems.size() == targets, "a dropped snowball knocks nothing out");

    for (int shots = 0; waitForSnowball(child, game); ++shots) {
        // Shots 0 to 19 pass; needing a twenty-first fails the run.
        child.expect(shots < kPatience, fmt::format("level {} is won in good time", *game.pLevel));
        shoot(child, game, aim(child, game));
    }
}

void play(Child& child, angrybirds& game) {
    // A level is won before the card is first checked, and again after each restart.
    for (winLevel(child, game); !gUsersManager->userHasCard(angrybirds::kCard); winLevel(child, game)) {
        child.waitForOverlay("scenes.playagainpopup");
        child.tapItem("restartbutton");
    }
}

const Autoplayer autoplayer("arcade.angrybirds", play);

}  // namespace
}  // namespace frostfin
