#include "core/booksystem/sceneitems/games/arcade/moles.h"

#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using arcade::moles;

bool isUp(const moles::Mole& mole) {
    const Sprite& sprite = *mole.item->pMainSprite;
    return sprite.sequence() == "coming" && !sprite.isPlaying();
}

/// Lets the first mole that comes up have its egg, and taps the others meanwhile, so that the mistake costs one life.
void spareOneMole(Child& child, moles& game) {
    child.waitFor([&] { return std::ranges::any_of(game.pMoles, isUp); }, "a mole");
    const Ref<animation> spared = std::ranges::find_if(game.pMoles, isUp)->item;
    while (spared->pMainSprite->sequence() == "coming") {
        const auto other = std::ranges::find_if(
            game.pMoles, [&](const moles::Mole& mole) { return mole.item != spared && isUp(mole); });
        if (other == game.pMoles.end())
            child.step();
        else
            tapLate(child, other->item->pDisplayGroup);
    }
}

/// Taps every mole that is up, as a child who comes to the game in the middle of it would, until no egg has been
/// lost for a while: the mistake that follows is then the only one that costs a life.
void catchUp(Child& child, moles& game) {
    for (std::size_t lives = 0; lives != game.pLives.size();) {
        lives = game.pLives.size();
        for (const Millis until = now() + 1500ms; now() < until;) {
            const auto mole = std::ranges::find_if(game.pMoles, isUp);
            mole == game.pMoles.end() ? child.step() : tapLate(child, mole->item->pDisplayGroup);
        }
    }
}

/// Makes its one mistake, then taps as fast as a small child can until the moles are faster.
void play(Child& child, moles& game) {
    catchUp(child, game);
    const int lives = game.pLives.size();
    child.makeMistake([&] { spareOneMole(child, game); });
    child.run(kReactionTime);
    child.expect(std::ssize(game.pLives) >= lives - 1, "one mistake costs one life");
    while (!game.pGameFinished) {
        const auto mole = std::ranges::find_if(game.pMoles, isUp);
        if (mole == game.pMoles.end()) {
            child.step();
            continue;
        }
        if (std::ranges::count_if(game.pMoles, isUp) > 1) child.midPlay();
        tapLate(child, mole->item->pDisplayGroup);
    }
    child.expect(game.pLevel > 2, "a small child gets past the first levels");
}

const Autoplayer autoplayer("arcade.moles", play);

}  // namespace
}  // namespace frostfin
