// The spirograph as a child plays it: it takes a wheel and a pen colour from the menu, drags the wheel round the
// ring lap after lap, sees the pen leave its loops, and goes on until the star comes.
#include "core/booksystem/sceneitems/games/paintandcolor/spirograph.h"

#include "core/booksystem/bookmanager.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using paintandcolor::spirograph;

void choose(Child& child, spirograph& game, const std::string& tool, std::size_t option) {
    const auto& tools = game.pMenu->pTools;
    const auto found = std::ranges::find(tools, tool, &ToolsMenu::Tool::pId);
    child.expect(found != tools.end(), "the menu has the tool " + tool);
    child.tap(found->icon);
    if (tool == "reset") return child.run(300ms);
    const ToolsMenu::Strip& strip = game.pMenu->pSubmenus.at(tool);
    child.waitFor([&] { return strip.group->xScale > 0.98 && strip.group->xScale < 1.02; }, "the strip to unfold", 5s);
    child.run(600ms);
    child.tap(strip.options.at(option % strip.options.size()).object);
    child.waitFor([&] { return strip.group->xScale < 0.01; }, "the strip to fold", 5s);
}

/// Round the ring with the wheel, from where it stands, as far as `laps` go; the finger keeps its grip.
void roll(Child& child, spirograph& game, double laps) {
    const Ref<Group>& wheel = game.pSpirograph.pInnerCircle.group;
    const Point centre = game.pGameGroup->localToContent(game.pSpirograph.pCenter);
    const Point start = Child::centreOf(wheel);
    const Point grip = start - centre;
    const double radius = grip.length(), from = std::atan2(grip.y, grip.x);
    child.press(start);
    const int steps = static_cast<int>(laps * 90);
    for (int i = 1; i <= steps; ++i) {
        const double angle = from + 2 * std::numbers::pi * i / 90;
        child.moveTo(centre + Point{radius * std::cos(angle), radius * std::sin(angle)});
    }
    child.lift();
}

void play(Child& child, spirograph& game) {
    child.waitForTurn();
    for (int turn = 0; !game.pReward->isGiven(); ++turn) {
        if (turn % 2 == 1) choose(child, game, "spirograph", static_cast<std::size_t>(turn / 2 + 1));
        if (turn % 3 == 2) choose(child, game, "color", static_cast<std::size_t>(turn / 3 + 1));
        if (turn == 4) choose(child, game, "paper", 2);
        const Point pen = game.pSpirograph.pInnerCircle.pHole->localToContent({});
        roll(child, game, 1.5);
        const Point moved = game.pSpirograph.pInnerCircle.pHole->localToContent({});
        // Long drawings are flattened into one picture, but the line under way is always live.
        child.expect(distance(pen, moved) > 1 && !game.pLines.empty(), "the pen draws as the wheel rolls");
        if (turn == 1) child.midPlay();
        if (turn == 5) {
            choose(child, game, "reset", 0);
            child.expect(game.pLines.empty(), "the bin erases the drawing");
        }
        child.run(300ms);
    }
    child.waitFor([&] { return game.pReward->pStar->alpha < 0.01; }, "the star to go");
    files().settle();
    progressmanager progress;
    progress.load();
    child.expect(progress.isGameCompleted(gUsersManager->getCurrentUserId(), gBookManager->pId.value_or(""),
                                          spirograph::kProgressName),
                 "the spirograph is stored as done");
}

const Autoplayer autoplayer("paintandcolor.spirograph", play, Ending::never);

}  // namespace
}  // namespace frostfin
