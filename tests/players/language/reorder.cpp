#include "core/booksystem/sceneitems/games/language/alphabetical.h"
#include "core/booksystem/sceneitems/games/language/sortalphabetically.h"
#include "core/booksystem/sceneitems/games/language/sortwords.h"
#include "drive/catalogue.h"
#include "engine/data/utf8.h"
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
        child.midPlay();  // after the first move, once
    }
}

void play(Child& child, sortalphabetically& game) {
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        sortColumn(child, game);
        child.expect(game.pGameFinished, "the column in order wins the round");
    }
}

/// The child hears the word and sees its picture, and so knows how it is spelled; it fills the row from the left,
/// each time with a piece of the letter that belongs there.
void spell(Child& child, language::sortwords& game) {
    const auto letters = utf8::characters(wordShownBy(game.pStatementImage).word);
    const auto slots = game.pRow->slots();
    for (std::size_t placed = 0; placed < slots.size() && !game.pGameFinished; ++placed) {
        const auto pieces = game.pRow->order();
        const auto piece = std::find_if(pieces.begin() + static_cast<std::ptrdiff_t>(placed), pieces.end(),
                                        [&](const auto& each) { return read(each) == letters[placed]; });
        child.expect(piece != pieces.end(), "a piece shows " + letters[placed]);
        if (piece - pieces.begin() != static_cast<std::ptrdiff_t>(placed)) {
            child.drag(Child::centreOf(*piece), game.pGameGroup->localToContent(slots[placed]));
            child.run(300ms);
            child.midPlay();  // after the first move, once
        }
    }
}

void playLetters(Child& child, language::sortwords& game) {
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        spell(child, game);
        child.expect(game.pGameFinished, "the word spelled wins the round");
    }
}

const Autoplayer autoplayer("language.sortalphabetically", play);
const Autoplayer letters("language.sortwords", playLetters);

}  // namespace
}  // namespace frostfin
