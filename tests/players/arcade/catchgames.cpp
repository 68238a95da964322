#include "core/booksystem/sceneitems/games/arcade/catchfallingobjects.h"
#include "core/booksystem/sceneitems/games/arcade/simplecatchfallingobjects.h"
#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::catchgame;

constexpr double kSteepestLean = 0.6;  // in g, as far as the arrow keys go
constexpr double kFingerSpeed = 20;    // units a frame

/// Where to wait: under the card if it is on its way down, else under the lowest thing that is wanted.
template <class Wanted>
double aim(const catchgame& game, Wanted isWanted) {
    const double reach = game.pBucket->y;
    if (isInPlay(game.pCard) && !game.pCard->pFound && game.pCard->y < reach) return game.pCard->x;
    Point lowest{game.pBucket->x, 0};
    for (const auto& object : game.pFalling->children())
        if (const auto ball = object.as<catchgame::Ball>(); ball && isWanted(*ball))
            if (ball->y > lowest.y && ball->y < reach - 100) lowest = ball->position();
    return lowest.x;
}

// The hand sends one reading a frame where a device sends three, so it leans three times as far.
void leanTowards(Child& child, const catchgame& game, double x) {
    child.tilt(0, std::clamp((game.pBucket->x - x) / 20, -3 * kSteepestLean, 3 * kSteepestLean));
}

bool isFalling(const catchgame& game) {
    return std::ranges::any_of(game.pFalling->children(),
                               [](const auto& ball) { return std::abs(ball->y - 400) < 50; });
}

/// Tilts. A child who never missed could play for ever, so this one tires once the card is won.
void catchFruit(Child& child, arcade::catchfallingobjects& game) {
    child.waitFor([&] { return !game.pAnimating; }, "the first level");
    for (double x = game.pBucket->x; !game.pGameFinished && (game.pLevel < 2 || game.isCardDue());) {
        if (looksAgain(child)) x = aim(game, [](const auto&) { return true; }) + wobble(child).x;
        leanTowards(child, game, x);
        if (game.pScore.pCurrentScore > 3 && isFalling(game)) child.midPlay();
    }
    child.expect(game.pScore.pTotalScore >= 10, "the first level's goal is reached");
    while (!game.pGameFinished) leanTowards(child, game, 0);
    child.expect(game.pTimeText->text() == "0:00", "the clock ends the game");
}

/// Drags, and goes for the junk until it has learnt better.
void feedCat(Child& child, arcade::simplecatchfallingobjects& game) {
    child.waitForTurn();
    Point finger = Child::centreOf(game.pBucket);
    const double grip = finger.x - game.pBucket->x;
    child.press(finger);
    double x = game.pBucket->x;
    for (bool hasLearnt = false; !game.pGameFinished; hasLearnt |= game.pSuffering) {
        if (looksAgain(child))
            x = aim(game, [&](const catchgame::Ball& ball) { return (ball.pPoints > 0) == hasLearnt; });
        finger.x += std::clamp(x + grip - finger.x, -kFingerSpeed, kFingerSpeed);
        child.moveTo(finger);
        if (game.pScore > 5 && isFalling(game) && !game.pSuffering) child.midPlay();
    }
    child.lift();
    child.expect(game.pScore > 0, "the cat has eaten");
}

const Autoplayer fruitPlayer("arcade.catchfallingobjects", catchFruit);
const Autoplayer catPlayer("arcade.simplecatchfallingobjects", feedCat);

}  // namespace
}  // namespace frostfin
