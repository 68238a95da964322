// Match the operations as a child plays it: it works out every sum on the signs and every sum or number on the
// stones, lays each stone into the hollow of the sign with the same answer and presses the check button.
#include "core/booksystem/sceneitems/games/maths/matchoperations.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "players/maths/checkedboard.h"
#include "players/maths/sums.h"

namespace frostfin {
namespace {

using maths::matchoperations;

Point middleOf(const matchoperations::Shown& shown) {
    return shown.group->localToContent({});
}

int valueOf(const matchoperations::Shown& shown) {
    return Sum(shown.pText->text()).value();
}

const matchoperations::Shown& stoneFor(Child& child, const matchoperations& game, int value, bool right) {
    for (const auto& stone : game.pDinamicObjects)
        if ((valueOf(stone) == value) == right) return stone;
    child.expect(false, right ? "a stone answers every sign" : "some stone does not answer the first sign");
    return game.pDinamicObjects.front();
}

void check(Child& child, matchoperations& game) {
    child.tap(game.pCheckButton->pDisplayGroup);
}

// A wrong stone in the first hollow, and the check.
void placeWrongly(Child& child, matchoperations& game) {
    const auto& sign = game.pStaticObjects.front();
    child.drag(middleOf(stoneFor(child, game, valueOf(sign), false)), middleOf(sign));
    child.run(500ms);
    check(child, game);
}

void solve(Child& child, matchoperations& game) {
    for (const auto& sign : game.pStaticObjects) {
        const auto& stone = stoneFor(child, game, valueOf(sign), true);
        if (distance(middleOf(stone), middleOf(sign)) < 1) continue;
        child.drag(middleOf(stone), middleOf(sign));
        child.run(500ms);
        child.midPlay();
    }
    check(child, game);
}

void play(Child& child, matchoperations& game) {
    playCheckedBoards(child, game, placeWrongly, solve, "stones");
}

const Autoplayer autoplayer("maths.matchoperations", play);

}  // namespace
}  // namespace frostfin
