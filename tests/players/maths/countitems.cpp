// Count the items as a child plays it: it counts the things that it sees and taps the number that says as many.
#include "core/booksystem/sceneitems/games/maths/countitems.h"

#include "drive/catalogue.h"
#include "players/verdict.h"

namespace frostfin {
namespace {

using maths::countitems;

int countShown(const countitems& game) {
    return std::ranges::count_if(game.pObjects, [](const Ref<Image>& object) { return object->isShown(); });
}

void tapNumber(Child& child, countitems& game, bool right, bool photograph = false) {
    child.waitForTurn();
    child.run(1200ms);  // until the last of them has popped up
    if (photograph) child.midPlay();
    const int count = countShown(game);
    for (const auto& numeral : game.pNumbers)
        if ((std::stoi(numeral.pText->text()) == count) == right) return child.tap(numeral.face);
    throw Failure(right ? "no number says how many there are" : "every number is right");
}

void play(Child& child, countitems& game) {
    child.makeMistake([&] { tapNumber(child, game, false); });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only a right number ends a round");
        tapNumber(child, game, true, round == 2);
        waitForVerdict(child, game, "the number to be judged");
    }
}

const Autoplayer autoplayer("maths.countitems", play);

}  // namespace
}  // namespace frostfin
