#include "core/booksystem/sceneitems/games/language/alphabetical.h"
#include "core/booksystem/sceneitems/games/language/sortalphabetically.h"
#include "drive/catalogue.h"
#include "reading.h"

namespace frostfin {
namespace {

using language::sortalphabetically;

/// The child reads the column from the top and drags the word that comes first of those not yet in order to the top
/// of them, till the column is in order.
void sortColumn(Child& child, sortalphabetically& game) {
    const auto slots = game.pRow->slots();
    for (std::size_t placed = 0; placed < slots.size() && !game.pGameFinished; ++placed) {
        const auto pieces = game.pRow->order();
        auto first = pieces.begin() + static_cast<std::ptrdiff_t>(placed);
        for (auto each = first; each != pieces.end(); ++each)
            if (language::comesBefore(read(*each), read(*first))) first = each;
        child.drag(Child::centreOf(*first), game.pGameGroup->localToContent(slots[placed]));
        child.run(300ms);
    }
}

void play(Child& child, sortalphabetically& game) {
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        child.midPlay();
        sortColumn(child, game);
        child.expect(game.pGameFinished, "the column in order wins the round");
    }
}

const Autoplayer autoplayer("language.sortalphabetically", play);

}  // namespace
}  // namespace frostfin
