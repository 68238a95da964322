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

/// Lets the first mole have its egg, then taps as fast as a small child can until the moles are faster.
void play(Child& child, moles& game) {
    child.makeMistake([&] { child.waitFor([&] { return std::ranges::any_of(game.pMoles, isUp); }, "a mole"); });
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
