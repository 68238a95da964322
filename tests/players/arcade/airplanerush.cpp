#include "core/booksystem/sceneitems/games/arcade/airplanerush.h"

#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::airplanerush;

constexpr double kCloseEnough = 80;

/// The card if it is coming, else the nearest of the drifters ahead, else nothing but the turtle itself.
Ref<DisplayObject> target(const airplanerush& game, const std::vector<airplanerush::Drifter>& drifters) {
    const Ref<DisplayObject> turtle = game.pPlane.skeleton;
    if (isInPlay(game.pCard) && !game.pCard->pFound && game.pCard->x < 700) return game.pCard;
    const auto next = std::ranges::find_if(drifters, [&](const auto& drifter) { return drifter.image->x > turtle->x; });
    return next == drifters.end() ? turtle : Ref<DisplayObject>(next->image);
}

/// Collects coins until the card is won, then swims into the litter to get to the end.
void play(Child& child, airplanerush& game) {
    child.waitForTurn();
    int held = 0;
    while (!game.pGameFinished) {
        const bool hasHadEnough = game.pScore >= 5 && !game.isCardDue();
        const double rise = Child::centreOf(target(game, hasHadEnough ? game.pObjects : game.pGems)).y -
                            Child::centreOf(game.pPlane.skeleton).y;
        const int wanted = (rise > kCloseEnough) - (rise < -kCloseEnough);
        if (wanted == held || !looksAgain(child)) {
            child.step();
        } else if (held != 0) {
            child.lift();
            held = 0;
        } else {
            child.press(Child::centreOf(wanted < 0 ? game.pUpButton : game.pDownButton));
            held = wanted;
        }
        const auto isInSight = [](const auto& drifter) { return std::abs(drifter.image->x - 200) < 300; };
        if (std::ranges::any_of(game.pObjects, isInSight) && std::ranges::any_of(game.pGems, isInSight))
            child.midPlay();
    }
    if (held != 0) child.lift();
    child.expect(game.pLives == 0 && game.pScore > 0, "the run brings coins and ends with the last life");
}

const Autoplayer autoplayer("arcade.airplanerush", play);

}  // namespace
}  // namespace frostfin
