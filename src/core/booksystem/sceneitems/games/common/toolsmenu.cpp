/*
 * Builds a column of tool buttons whose strips of options fold and unfold, and separately brings a
 * reward star after a delay. A tap on a tool toggles its strip, and opening one folds the others;
 * a tap on an option folds every strip before the choice goes to the caller. Folding changes only
 * a strip's horizontal scale, while its flag tells whether it counts as open and its timer holds
 * back an opening. The star runs on the game's binder and shares nothing with the menu but the
 * game.
 */
#include "core/booksystem/sceneitems/games/common/toolsmenu.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/pressandspring.h"
#include "core/libs/spineobject.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

const std::string kStarFolder = "resource/popups/endgame/";

}  // namespace

ToolsMenu::ToolsMenu(gameabstract& game, const XmlNode& menu, std::function<void(const Option&)> onSelect,
                     std::function<void()> onReset)
    : pGame(game), pOnSelect(std::move(onSelect)), pOnReset(std::move(onReset)) {
    pDisplayGroup = newGroup(game.pGameGroup);
    if (const auto background = menu.child("backgroundimage")) game.newPicture(*background, pDisplayGroup);

    menu.required("tools").required("tool");
    for (const XmlNode& tool : menu.children("tools", "tool")) {
        const std::string id = tool.requiredAttribute("id");
        const Ref<Image> icon = game.newPicture(tool.required("icon"), pDisplayGroup);
        // The erasing button has no strip, so onTool() must answer it before it searches
        // pSubmenus.
        if (id != "reset") buildStrip(tool, id);
        game.onTouch(icon, pressListener({.action = [this, id] { onTool(id); }}));
        pTools.push_back({id, icon});
    }
    pDisplayGroup->setPosition(menu.position());
}

// The strip lies behind the buttons, folded into its right edge, so that it unfolds out of the menu.
void ToolsMenu::buildStrip(const XmlNode& tool, const std::string& id) {
    const XmlNode options = tool.required("options");
    Strip strip;
    strip.group = newGroup(pDisplayGroup);
    pGame.newPicture(tool.required("backgroundimage"), strip.group);
    // Insists on at least one option, because options.front() is taken at the end.
    options.required("option");
    for (const XmlNode& element : options.children("option")) {
        Ref<DisplayObject> object;
        if (element.attribute("type") == "color") {
            const Ref<Group> swatch = newGroup(strip.group);
            swatch->setPosition(element.position());
            newCircle(swatch, kSwatchOffset, kSwatchRadius, hex2rgb(element.requiredAttribute("value")));
            // The group already stands at the option's position, so a copy of the element with its
            // own place set to 0, 0 keeps that position from counting twice.
            XmlNode picture = element;
            picture.setProperty("left", "0");
            picture.setProperty("top", "0");
            pGame.newPicture(picture, swatch);
            object = swatch;
        } else {
            object = pGame.newPicture(element, strip.group);
        }
        Option option{object, id, element.requiredAttribute("value")};
        pGame.onTouch(object, pressListener({.action = [this, option] { onOption(option); }}));
        strip.options.push_back(option);
    }
    // Anchored on its right edge, the strip keeps that edge in place as xScale changes and so
    // unfolds to the left. The bounds are taken once all options are in and before the strip is
    // folded.
    strip.group->anchorChildren = true;
    strip.group->setAnchor(1, 0.5);
    strip.group->pinnedBounds = strip.group->localBounds();
    strip.group->setPosition(options.position());
    strip.group->xScale = kFolded;
    strip.group->toBack();
    pSubmenus[id] = std::move(strip);
    // The local strip has been moved from, so the option is read from the map. This runs inside
    // the menu's constructor, so the caller's function must not count on a finished menu.
    pOnSelect(pSubmenus[id].options.front());
}

void ToolsMenu::onTool(const std::string& id) {
    if (id == "reset") return pOnReset();
    const auto found = pSubmenus.find(id);
    if (found == pSubmenus.end()) return;
    // The flag is set as soon as an opening is asked for, so a second tap folds the strip even
    // while it still waits or unfolds.
    if (found->second.pOpened)
        closeSubmenu(id);
    else
        openSubmenu(id);
}

void ToolsMenu::onOption(const Option& option) {
    closeAllSubmenus();
    pOnSelect(option);
}

void ToolsMenu::openSubmenu(const std::string& id) {
    bool wasOtherOpen = false;
    for (auto& [other, strip] : pSubmenus) {
        if (other == id) continue;
        // Must be read before closeSubmenu() clears the flag.
        wasOtherOpen = wasOtherOpen || strip.pOpened;
        closeSubmenu(other);
    }
    Strip& strip = pSubmenus.at(id);
    strip.pOpened = true;
    strip.pTimer.cancel();
    const auto unfold = [this, group = strip.group] {
        // Without this, a folding still under way would pull xScale against the unfolding.
        cancelTweens(group);
        pGame.tween(group, {.xScale = 1, .time = kOpenTime, .easing = easing::outElastic});
    };
    // The wait is as long as the fold, 300 ms, so the new strip starts to open when the old one
    // has gone.
    if (wasOtherOpen)
        strip.pTimer = pGame.after(kOpenAfterFold, unfold);
    else
        unfold();
}

void ToolsMenu::closeSubmenu(const std::string& id) {
    Strip& strip = pSubmenus.at(id);
    strip.pOpened = false;
    // A strip may be closed while it waits to open; a timer left running would unfold it again
    // with its flag already false.
    strip.pTimer.cancel();
    cancelTweens(strip.group);
    pGame.tween(strip.group, {.xScale = kFolded, .time = kFoldTime, .easing = easing::inQuad});
}

void ToolsMenu::closeAllSubmenus() {
    for (auto& [id, strip] : pSubmenus) closeSubmenu(id);
}

void ToolsMenu::cancelOpenings() {
    // Stops only the openings that still wait; a strip already unfolding goes on.
    for (auto& [id, strip] : pSubmenus) strip.pTimer.cancel();
}

TimedReward::TimedReward(gameabstract& game, Millis delay, std::string gameName)
    : pGame(game), pGameName(std::move(gameName)) {
    // From the making of the game, whether the child draws or not, and across its starts.
    pRewardTimer = game.binder().after(delay, [this] { giveReward(); });
}

TimedReward::~TimedReward() {
    // The timer's callback uses this object, so it must not fire after the object is gone.
    pRewardTimer.cancel();
    discard(pStar);
}

void TimedReward::giveReward() {
    // Player and book are read when the reward falls due, not when the timer was set, so it counts
    // for whoever is current then.
    const int player = gUsersManager->getCurrentUserId();
    const std::string book = gBookManager->pId.value_or("");
    if (gProgressManager->isGameCompleted(player, book, pGameName)) return;
    // Recorded before the star is made, so the game counts as done even if no star can be shown.
    gProgressManager->completeGame(player, book, pGameName, 1);

    discard(pStar);
    pStar = newSpineObject({}, {.skeletonFile = kStarFolder + "cloudcubstar.json",
                                .atlasFile = kStarFolder + "cloudcubstar.atlas",
                                .imagesPath = kStarFolder,
                                .position = kStart});
    if (!pStar) return;
    pStar->setScale(kStarScale);
    pStar->setAnimation(0, "givestarstart", false);
    // The star flies from x = -200 to 100, and its giving animation and the sound wait for the end
    // of the flight.
    pGame.binder().tween(
        pStar, {.x = kStart.x + kFlight, .time = kFlightTime, .easing = easing::outQuad, .onComplete = [this] {
                    pStar->setAnimation(0, "givestar", false);
                    pStar->addAnimation(0, "givestaridle", true);
                    pGame.playSound("gamecompleted");
                }});
    // The delay counts from the start of the flight: the fade begins at 4000 ms, 3500 ms after the
    // star has arrived, and ends at 4500 ms. The star is kept afterwards, so isGiven() stays true.
    pGame.binder().tween(pStar, {.alpha = 0, .time = kFadeTime, .delay = kFadeDelay, .easing = easing::inQuad});
}

}  // namespace frostfin
