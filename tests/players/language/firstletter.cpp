#include "core/booksystem/sceneitems/games/language/placefirstletter.h"
#include "drive/catalogue.h"
#include "reading.h"

namespace frostfin {
namespace {

using language::placefirstletter;

void play(Child& child, placefirstletter& game) {
    bool mistaken = false;
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        // The word's first letter is the one written apart, and the pieces say which letters they are.
        const std::string first = read(game.pFirstLetter->pDisplayGroup);
        const Point spot = Child::centreOf(game.pFirstLetter->pDisplayGroup);
        std::vector<Ref<DisplayObject>> right, wrong;
        for (const auto* piece : game.board().pieces())
            (read(piece->object) == first ? right : wrong).push_back(piece->object);
        child.expect(!right.empty(), "a piece shows the first letter " + first);
        if (!wrong.empty() && !std::exchange(mistaken, true)) {
            child.makeMistake([&] { child.drag(Child::centreOf(wrong.front()), spot); });
            child.waitForTurn();
            child.run(placefirstletter::kHome);
        }
        child.drag(Child::centreOf(right.front()), spot);
        child.run(200ms);
        child.expect(game.pGameFinished, "the first letter wins the round");
        child.run(800ms);
        child.midPlay();  // the letter at rest in its place
    }
}

const Autoplayer autoplayer("language.placefirstletter", play);

}  // namespace
}  // namespace frostfin
