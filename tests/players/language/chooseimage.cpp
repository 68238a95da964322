// Choose the image: the child reads the word on the board, knows which animal it names, and taps that one.
#include "core/booksystem/sceneitems/games/language/chooseimage.h"
#include "drive/catalogue.h"
#include "engine/data/utf8.h"

namespace frostfin {
namespace {

using namespace language;

/// The animal that the written word names, in either of the two languages that the game teaches.
std::string animalNamed(const std::string& written) {
    for (const char* language : {"en", "es"})
        for (const auto& word : syllabicdiccionary::getWords({.language = language}))
            if (word.spine && utf8::lower(word.word) == written) return word.spine->name;
    throw std::runtime_error("no animal is called " + written);
}

Ref<DisplayObject> animalThat(Child& child, chooseimage& game, bool isNamed) {
    const std::string named = animalNamed(game.pText->text());
    for (const auto& choice : game.pObjects)
        if ((choice.animal.id == named) == isNamed) return choice.face;
    child.expect(false, isNamed ? "the named animal stands there" : "another animal stands there");
    return {};
}

void play(Child& child, chooseimage& game) {
    child.waitForTurn();
    child.makeMistake([&] { child.tap(animalThat(child, game, false)); });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only a right answer ends a round");
        if (round == 2) child.midPlay();
        child.tap(animalThat(child, game, true));
        child.run(500ms);
    }
}

const Autoplayer autoplayer("language.chooseimage", play);

}  // namespace
}  // namespace frostfin
