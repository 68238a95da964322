#include "core/booksystem/sceneitems/games/language/addtocreatesyllable.h"
#include "drive/catalogue.h"
#include "engine/data/utf8.h"
#include "reading.h"

namespace frostfin {
namespace {

using language::addtocreatesyllable;

/// The place that a group's pieces go to: the target of its board.
Point placeOf(const addtocreatesyllable& game, int letter) {
    return game.pBoards[letter]->targets().front()->object->localToContent({});
}

void play(Child& child, addtocreatesyllable& game) {
    bool mistaken = false;
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        // The syllable is written above the two places; its letters are the pieces to take, one from each side.
        const auto letters = utf8::characters(game.pResultText->text());
        child.expect(letters.size() == 2, "the syllable has two letters");
        for (int letter : {0, 1}) {
            std::vector<Ref<DisplayObject>> right, wrong;
            for (const auto* piece : game.pBoards[letter]->pieces())
                (read(piece->object) == letters[letter] ? right : wrong).push_back(piece->object);
            child.expect(!right.empty(), "a piece shows " + letters[letter]);
            if (!wrong.empty() && !std::exchange(mistaken, true)) {
                child.makeMistake([&] { child.drag(Child::centreOf(wrong.front()), placeOf(game, letter)); });
                child.waitForTurn();
                child.run(addtocreatesyllable::kHome);
            }
            child.drag(Child::centreOf(right.front()), placeOf(game, letter));
            child.run(200ms);
            if (letter == 0) child.midPlay();
        }
        child.expect(game.pGameFinished, "the two letters win the round");
    }
}

const Autoplayer autoplayer("language.addtocreatesyllable", play);

}  // namespace
}  // namespace frostfin
