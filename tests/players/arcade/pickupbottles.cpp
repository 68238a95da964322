#include "core/booksystem/sceneitems/games/arcade/pickupbottles.h"

#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::pickupbottles;

/// Waits for a spider to come over a bottle of the wanted kind, and taps it, sooner or later. False when the game ended
/// first.
bool diveFor(Child& child, pickupbottles& game, bool burning) {
    for (; !game.pGameFinished; child.step())
        for (const auto& spider : game.pSpiders)
            for (const auto& spot : game.pPositions) {
                const double ahead = spot.place.x - spider.figure->x;
                if (!spider.pActive || !spot.pBottle || spot.isBurning() != burning || ahead < 60 || ahead > 100)
                    continue;
                if (game.pScore > 2 && spot.pBottle->y == spot.place.y) child.midPlay();
                tapLate(child, spider.figure, kReactionTime * child.whim.real());
                child.run(400ms);
                return true;
            }
    return false;
}

void play(Child& child, pickupbottles& game) {
    while (game.isCardDue() || game.pScore < 3)
        child.expect(diveFor(child, game, false), "a child who keeps tidying up keeps the fire away");
    diveFor(child, game, true);
    child.waitFor([&] { return game.pGameFinished; }, "three bottles to burn", 60s);
}

const Autoplayer autoplayer("arcade.pickupbottles", play);

}  // namespace
}  // namespace frostfin
