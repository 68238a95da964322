// The mandala as a child plays it: it picks a pen colour and a pencil from the menu's strips, draws loops in the
// round, sees each stroke come out in every twelfth of it, and goes on until the star comes.
#include "core/booksystem/sceneitems/games/paintandcolor/mandalas.h"

#include "players/paintandcolor/freedrawing.h"

namespace frostfin {
namespace {

using paintandcolor::mandalas;

// A loop round part of the mandala, from the centre outwards, that crosses a few sectors.
std::vector<Point> loop(Point centre, double radius, int turn) {
    std::vector<Point> path;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const double angle = (turn * 47 + t * 120) * std::numbers::pi / 180;
        const double r = radius * (0.3 + 0.6 * t) + 20 * std::sin(t * 12);
        path.push_back(centre + Point{r * std::cos(angle), r * std::sin(angle)});
    }
    return path;
}

void play(Child& child, mandalas& game) {
    child.waitForTurn();
    const Point centre = game.pSections.front().group->localToContent({});
    const double radius = game.pPlaceHolder->contentBounds().width() / 2;
    for (int turn = 0; !game.pReward->isGiven(); ++turn) {
        if (turn % 3 == 0) chooseTool(child, *game.pMenu, "color", static_cast<std::size_t>(turn / 3));
        if (turn % 5 == 1) chooseTool(child, *game.pMenu, "pencilsize", static_cast<std::size_t>(turn / 5 + 1));
        if (turn % 7 == 2) chooseTool(child, *game.pMenu, "paper", static_cast<std::size_t>(turn / 7 + 1));
        child.trace(loop(centre, radius, turn));
        // What is drawn is in live lines, twelve at a time, or already flattened into each sector's picture.
        child.expect(
            (!game.pLines.empty() || game.pSections.back().ink) && game.pLines.size() % mandalas::kSections == 0,
            "a stroke shows in every sector");
        if (turn == 2) child.midPlay();
        if (turn == 8) {
            chooseTool(child, *game.pMenu, "reset", 0);
            child.expect(game.pLines.empty(), "the bin erases the drawing");
        }
        child.run(300ms);
    }
    expectStoredAsDone(child, *game.pReward, mandalas::kProgressName);
}

const Autoplayer autoplayer("paintandcolor.mandalas", play, Ending::never);

}  // namespace
}  // namespace frostfin
