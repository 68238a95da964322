// What the players of the free drawings share: taking a tool from the menu's strips, as a child does, and seeing the
// drawing stored as done once the star has come and gone.
#pragma once

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/sceneitems/games/common/toolsmenu.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"

namespace frostfin {

inline void chooseTool(Child& child, ToolsMenu& menu, const std::string& tool, std::size_t option) {
    const auto found = std::ranges::find(menu.pTools, tool, &ToolsMenu::Tool::pId);
    child.expect(found != menu.pTools.end(), "the menu has the tool " + tool);
    child.tap(found->icon);
    if (tool == "reset") return child.run(300ms);
    const ToolsMenu::Strip& strip = menu.pSubmenus.at(tool);
    child.waitFor([&] { return strip.group->xScale > 0.98 && strip.group->xScale < 1.02; }, "the strip to unfold", 5s);
    child.run(600ms);
    child.tap(strip.options.at(option % strip.options.size()).object);
    child.waitFor([&] { return strip.group->xScale < 0.01; }, "the strip to fold", 5s);
}

inline void expectStoredAsDone(Child& child, const TimedReward& reward, const std::string& progressName) {
    child.waitFor([&] { return reward.pStar->alpha < 0.01; }, "the star to go");
    files().settle();
    progressmanager progress;
    progress.load();
    child.expect(
        progress.isGameCompleted(gUsersManager->getCurrentUserId(), gBookManager->pId.value_or(""), progressName),
        progressName + " is stored as done");
}

}  // namespace frostfin
