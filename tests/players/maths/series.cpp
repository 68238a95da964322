// The series as a child plays it: the pictures that stand in the row at the start are the pattern, so the next
// empty cell takes the one that stood as far back as the pattern is long; it drags that picture from its source.
#include "core/booksystem/sceneitems/games/maths/series.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using maths::series;

const series::Source& sourceOf(Child& child, const series& game, const std::string& file, bool right) {
    for (const auto& source : game.pSourceItems)
        if ((source.image->file() == file) == right) return source;
    child.expect(false, right ? "a source shows every picture of the row" : "some source shows another picture");
    return game.pSourceItems.front();
}

Point footOf(const Ref<Image>& picture) {
    return picture->localToContent({0, picture->height() / 2});
}

// The empty mat of the cell; a row without mats goes on as far again as its last two pictures lie apart.
Point cellPoint(Child& child, const series& game, std::size_t cell) {
    if (cell < game.pCells.size()) return game.pCells[cell]->localToContent({});
    const auto& row = game.pSolutionItems;
    child.expect(row.size() >= 2 && cell == row.size(), "the row shows where it goes on");
    const Point last = footOf(row.back());
    return last + (last - footOf(row[row.size() - 2]));
}

void dragOnto(Child& child, const series::Source& source, Point cell) {
    child.drag(Child::centreOf(source.group), cell);
    child.run(300ms);
}

void play(Child& child, series& game) {
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only a full row ends a round");
        const std::size_t pattern = game.pSolutionItems.size();
        const auto next = [&] { return game.pSolutionItems[game.pSolutionItems.size() - pattern]->file(); };
        if (round == 1) {
            child.makeMistake(
                [&] { dragOnto(child, sourceOf(child, game, next(), false), cellPoint(child, game, pattern)); });
            child.waitForTurn();
        }
        for (std::size_t cell = pattern; !game.pGameFinished && !child.isGameOver(); ++cell) {
            if (round == 2 && cell == pattern + 1) child.midPlay();
            dragOnto(child, sourceOf(child, game, next(), true), cellPoint(child, game, cell));
            child.expect(game.pSolutionItems.size() == cell + 1, "the next picture of the pattern stays in its cell");
        }
        child.waitFor([&] { return game.pGameFinished || child.isGameOver(); }, "the full row to be praised");
    }
}

const Autoplayer autoplayer("maths.series", play);

}  // namespace
}  // namespace frostfin
