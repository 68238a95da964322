// This or that as a child plays it: it names the animal shown, knows whether that one lives in the water, and taps
// the waves or the tree.
#include "core/booksystem/sceneitems/games/perception/isthisorthat.h"

#include <filesystem>
#include <set>

#include "drive/catalogue.h"
#include "players/verdict.h"

namespace frostfin {
namespace {

using perception::isthisorthat;

/// What a child knows: these live in the water, and the others that the game shows on land.
const std::set<std::string> kInWater = {"pez", "delfin", "narval", "beluga", "pulpo"};

std::string stemOf(const Ref<Image>& picture) {
    return std::filesystem::path(picture->file()).stem().string();
}

void tapButton(Child& child, isthisorthat& game, bool right, bool photograph = false) {
    child.waitForTurn();
    child.run(800ms);  // until the animal has popped up
    if (photograph) child.midPlay();
    const std::string home = kInWater.contains(stemOf(game.pObject)) ? "water" : "land";
    for (const auto& button : game.pButtons)
        if ((stemOf(button.face) == home) == right) return child.tap(button.face);
    throw Failure("no button shows where the animal lives");
}

void play(Child& child, isthisorthat& game) {
    child.makeMistake([&] { tapButton(child, game, false); });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only the right group ends a round");
        tapButton(child, game, true, round == 2);
        waitForVerdict(child, game, "the button to be judged");
    }
}

const Autoplayer autoplayer("perception.isthisorthat", play);

}  // namespace
}  // namespace frostfin
