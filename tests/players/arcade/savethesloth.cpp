/*
 * Plays the game in three stages: a first saw is left to cost a life, then the most urgent one is
 * tapped again and again until the card is no longer due and the score reaches five, and at last
 * the remaining lives run out untouched.
 */
#include "core/booksystem/sceneitems/games/arcade/savethesloth.h"

#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::savethesloth;

constexpr double kNoticedAbove = 800;

/// The saw nearest to the branch, once it is in sight.
Ref<Skeleton> mostUrgent(const savethesloth& game) {
    Ref<Skeleton> urgent;
    // The smallest y wins: of saws at 500 and 300 the second is returned, while one at exactly 800
    // is not yet noticed.
    for (const auto& saw : game.pChainSaws)
        if (!saw->pKnockedDown && saw->figure->y < (urgent ? urgent->y : kNoticedAbove)) urgent = saw->figure;
    return urgent;
}

void knockDownASaw(Child& child, savethesloth& game) {
    const Ref<Skeleton> saw = mostUrgent(game);
    if (!saw || game.pGameFinished) return child.step();
    if (game.pIndex > 8) child.midPlay();
    tapLate(child, saw);
}

void play(Child& child, savethesloth& game) {
    child.waitFor([&] { return game.pLives == 2; }, "a saw that is left alone to cut the branch");
    while (game.pLives > 0 && (game.isCardDue() || game.pScore < 5)) knockDownASaw(child, game);
    child.waitFor([&] { return game.pLives == 0; }, "the third fall", 60s);
}

const Autoplayer autoplayer("arcade.savethesloth", play);

}  // namespace
}  // namespace frostfin
