// The colour coordinates board as a child plays it: it reads the two dots under each paint pot, finds the cell whose
// row cap and column cap show those two colours, and drags the pot there; then it presses the check button. The
// first time, it puts one pot where its colours do not meet.
#include "core/booksystem/sceneitems/games/perception/placeincoordinatesbycoloraddition.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "engine/display/shapes.h"
#include "players/verdict.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using perception::placeincoordinatesbycoloraddition;
using Game = placeincoordinatesbycoloraddition;

/// The colour in the middle of a thing as it is drawn.
Color colourOf(const Ref<DisplayObject>& object) {
    const Bitmap pixels = pixelsSeen(object);
    return colourOf(pixels.at(pixels.width / 2, pixels.height / 2));
}

bool alike(Color a, Color b) {
    return colourDifference(a, b) < 0.15;
}

struct Seen {
    std::vector<Color> rows, columns;
};

/// The caps round the board: those above the first row are the columns', those left of the first column the rows'.
Seen capsOf(const Game& game) {
    const Ref<Group> content = game.pBoard->children().front().as<Group>();
    const Point corner = game.pBoxes.front().object->position();
    std::vector<std::pair<double, Color>> rows, columns;
    for (const Ref<DisplayObject>& child : content->children()) {
        if (!child.as<Shape>()) continue;
        const Point at = child->position();
        (at.y < corner.y - 1 ? columns : rows).emplace_back(at.y < corner.y - 1 ? at.x : at.y, colourOf(child));
    }
    std::ranges::sort(rows, {}, &std::pair<double, Color>::first);
    std::ranges::sort(columns, {}, &std::pair<double, Color>::first);
    Seen seen;
    for (const auto& row : rows) seen.rows.push_back(row.second);
    for (const auto& column : columns) seen.columns.push_back(column.second);
    return seen;
}

bool fits(const Seen& caps, const Game::Cell& cell, Color a, Color b) {
    const Color row = caps.rows.at(cell.row), column = caps.columns.at(cell.column);
    return (alike(row, a) && alike(column, b)) || (alike(row, b) && alike(column, a));
}

/// The two colours of a pot's dots.
std::pair<Color, Color> dotsOf(const Game::Object& object) {
    const auto dots = object.dots->children();
    return {colourOf(dots[0]), colourOf(dots[1])};
}

/// For each pot, a cell of its own where its two colours meet.
std::vector<const Game::Cell*> cellsFor(const Game& game) {
    const Seen caps = capsOf(game);
    std::vector<const Game::Cell*> chosen;
    for (const Game::Object& object : game.pObjects) {
        const auto [a, b] = dotsOf(object);
        const auto cell = std::ranges::find_if(game.pBoxes, [&](const Game::Cell& cell) {
            return std::ranges::find(chosen, &cell) == chosen.end() && fits(caps, cell, a, b);
        });
        if (cell == game.pBoxes.end()) throw Failure("a paint pot has no cell where its colours meet");
        chosen.push_back(&*cell);
    }
    return chosen;
}

/// A cell where the pot's colours do not meet.
const Game::Cell& wrongCellFor(const Game& game, const Game::Object& object) {
    const Seen caps = capsOf(game);
    const auto [a, b] = dotsOf(object);
    const auto cell =
        std::ranges::find_if(game.pBoxes, [&](const Game::Cell& cell) { return !fits(caps, cell, a, b); });
    if (cell == game.pBoxes.end()) throw Failure("every cell takes the pot");
    return *cell;
}

void place(Child& child, const Game::Object& object, const Game::Cell& cell) {
    if (object.piece->seat == cell.target) return;
    child.drag(Child::centreOf(object.group) + Point{0, -20}, Child::centreOf(cell.object));
    child.run(300ms);
}

void play(Child& child, Game& game) {
    for (int round = 1; !child.isGameOver(); ++round) {
        child.waitForTurn();
        if (child.isGameOver()) break;
        if (round == 1)
            child.makeMistake([&] {
                place(child, game.pObjects[0], wrongCellFor(game, game.pObjects[0]));
                pressCheck(child, game, "the board to be judged");
            });
        child.waitForTurn();
        child.run(500ms);  // the wrong pot is home again
        if (child.isGameOver()) break;
        const auto cells = cellsFor(game);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            place(child, game.pObjects[i], *cells[i]);
            child.expect(game.pObjects[i].piece->seat == cells[i]->target, "a pot dropped on a free cell lies in it");
            if (round == 2 && i == 1) child.midPlay();
        }
        pressCheck(child, game, "the board to be judged");
        child.waitFor([&] { return child.isGameOver() || game.pIteration > round; }, "a right board to end its round",
                      5s);
    }
}

const Autoplayer autoplayer("perception.placeincoordinatesbycoloraddition", play);

}  // namespace
}  // namespace frostfin
