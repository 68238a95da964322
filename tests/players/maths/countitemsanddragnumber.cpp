// Count the rows as a child plays it: it counts the things that it sees in each row, drags the number that says as
// many onto that row's spot and presses the check button.
#include "core/booksystem/sceneitems/games/maths/countitemsanddragnumber.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "players/maths/checkedboard.h"

namespace frostfin {
namespace {

using maths::countitemsanddragnumber;

int countShown(const countitemsanddragnumber::Row& row) {
    return std::ranges::count_if(row.objects, [](const Ref<Image>& object) { return object->isShown(); });
}

const countitemsanddragnumber::Numeral* numberSaying(const countitemsanddragnumber& game, int count, bool right) {
    for (const auto& numeral : game.pNumbers)
        if ((std::stoi(numeral.pText->text()) == count) == right) return &numeral;
    return nullptr;
}

void check(Child& child, countitemsanddragnumber& game) {
    child.tap(game.pCheckButton->pDisplayGroup);
}

// Puts one wrong number on the first row and checks; only that number may go home.
void placeWrongly(Child& child, countitemsanddragnumber& game) {
    const auto& row = game.pRows.front();
    const auto* wrong = numberSaying(game, countShown(row), false);
    child.expect(wrong != nullptr, "some number does not say how many the first row has");
    child.drag(wrong->face, row.spot);
    child.run(500ms);
    check(child, game);
}

void solve(Child& child, countitemsanddragnumber& game) {
    for (const auto& row : game.pRows) {
        const auto* numeral = numberSaying(game, countShown(row), true);
        child.expect(numeral != nullptr, "a number says how many a row has");
        child.drag(numeral->face, row.spot);
        child.run(500ms);
        child.midPlay();
    }
    check(child, game);
}

void play(Child& child, countitemsanddragnumber& game) {
    playCheckedBoards(child, game, placeWrongly, solve, "numbers");
}

const Autoplayer autoplayer("maths.countitemsanddragnumber", play);

}  // namespace
}  // namespace frostfin
