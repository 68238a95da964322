// The dictionary's two screens, stepped as the people who fill the dictionary use them: every word shows its icon
// and has its voice, every animal can be scaled, and after the last entry the first comes again.
#include "core/booksystem/sceneitems/games/language/checkdiccionary.h"
#include "core/booksystem/sceneitems/games/language/scalefactor.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using namespace language;

constexpr Millis kLook = 300ms;

void checkWords(Child& child, checkdiccionary& game) {
    child.waitForTurn();
    const std::size_t count = game.pDiccionary.size();
    child.expect(count > 0, "the dictionary has words in this language");
    // Goes one step past the last entry to see the first come back: with 3 words the index must
    // read 1, 2, 3, 1. Even a single word gets a second pass, so the middle of play is reached.
    for (std::size_t shown = 1; shown <= count + 1; ++shown) {
        child.expect(game.pIndexText->text() == std::to_string((shown - 1) % count + 1), "the entries come in turn");
        const std::string& word = game.pText->text();
        child.expect(static_cast<bool>(game.pObjectImage.as<Image>()), word + " shows its icon");
        child.expect(static_cast<bool>(game.pAudioButton), word + " can be heard");
        if (shown == 2) child.midPlay();
        child.tap(game.pNextButton);
        child.run(kLook);
    }
}

void scaleAnimals(Child& child, scalefactor& game) {
    child.waitForTurn();
    child.expect(game.pReference && game.pAnimal ? true : false, "the bear stands beside the first animal");
    // Taken before the knob moves, so that both drags below aim from its starting place.
    const Point knob = Child::centreOf(game.pSlider);
    const auto scaleOfAnimal = [&] { return game.pAnimal->yScale; };
    const double start = scaleOfAnimal();
    child.midPlay();

    // The drag goes far to the left, and the factor must stop at exactly 0.
    child.drag(knob, knob - Point{500, 0});
    child.expect(game.factor() == 0 && scaleOfAnimal() == 0, "the knob stops at the left end, at nothing");
    // Picks the knob up where the first drag left it, but aims to the right of where it started.
    child.drag(Child::centreOf(game.pSlider), knob + Point{500, 0});
    child.expect(game.factor() == 2, "the knob stops at the right end");
    // The starting scale counts as factor 1, so factor 2 must give twice that; the tolerance
    // allows for rounding.
    child.expect(std::abs(scaleOfAnimal() - 2 * start) < 1e-9, "the right end doubles the animal");

    const std::size_t count = game.pDiccionary.size();
    // The first animal is already on show, so the count starts at 2 and there are as many taps as
    // animals: with 3 animals, the third tap brings back index 1.
    for (std::size_t shown = 2; shown <= count + 1; ++shown) {
        child.tap(game.pNextButton);
        child.run(kLook);
        // The left end gave a scale of 0, so a scale above 0 shows that each new animal is drawn
        // at a visible size.
        child.expect(game.pAnimal && game.pAnimal->yScale > 0, game.pName + " comes at its own scale, on its feet");
        child.expect(game.factor() == 2, "the knob stays where it was left");
    }
    child.expect(game.pIndex == 1, "after the last animal the first comes again");
}

const Autoplayer words("language.checkdiccionary", checkWords, Ending::never, Audience::makers);
const Autoplayer animals("language.scalefactor", scaleAnimals, Ending::never, Audience::makers);

}  // namespace
}  // namespace frostfin
