/*
 * Runs one visit to the world map through the scene's phases: the map and its buttons are built
 * first, the opening is chosen once the scene is on view, and whatever plays on the map ends
 * before the next scene takes over. gCompletedContinents holds the continents the map has already
 * shown as cleared. It outlives the scene, so comparing it with the progress manager's list tells
 * whether a celebration is due.
 */
#include "scenes/mainmenu.h"

#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/progressmanager.h"

namespace frostfin {
namespace {

const SceneRegistration<mainmenu> registration("scenes.mainmenu");

constexpr double kMenuMargin = 60;

int pollutedBeside(const std::vector<std::string>& cleared) {
    return getLength(kContinents) - getLength(cleared);
}

}  // namespace

void mainmenu::create() {
    gWallet->show();
    gBackButton->pDisplayGroup->isVisible = false;
    pMap.emplace(view());
    addOptionsMenu();
    pMoreAppsButton = moreappsbutton::create(view());
    // Filled only while it is unset, so a continent cleared since the last visit still makes a
    // difference in showProgress().
    if (!gCompletedContinents) gCompletedContinents = gProgressManager->getCompletedContinents();
}

void mainmenu::addOptionsMenu() {
    pOptionsMenu.emplace(std::vector<optionsmenu::Entry>{{"languagebutton"}, {"musicon"}});
    view()->insert(pOptionsMenu->pDisplayGroup);
    pOptionsMenu->pDisplayGroup->setPosition(
        {screen().content.width - kMenuMargin - gWideScreenCorrection, kMenuMargin});
    pMap->keepClearOf(pOptionsMenu->pMainButton);
}

void mainmenu::show(Phase phase) {
    if (phase == Phase::will) {
        scenes().removeHidden();
        return;
    }
    gSoundManager->stopMusic();
    reopenLastContinent();
    // The exchange reads and clears the flag in one step, so the tutorial does not start again on
    // the next visit.
    if (std::exchange(gConfig->pIsFirst, false))
        pTutorial.emplace(*pMap, pOptionsMenu->pDisplayGroup);
    else
        showProgress();
}

void mainmenu::reopenLastContinent() {
    if (Continent* last = pMap->getWorldIconByName(gLastZoomMapIcon.value_or("")))
        pMap->activateContinent(*last, true);
    else
        pMap->pMusic.play(Jukebox::kMain);
}

void mainmenu::showProgress() {
    // This must be a copy: gCompletedContinents is overwritten below before the search for the
    // fresh id. A reference would then see the new list, and the search would find nothing to
    // dereference.
    const std::vector<std::string> seen = gCompletedContinents.value_or(std::vector<std::string>{});
    for (const ContinentPlan& continent : kContinents)
        if (!hasItem(seen, continent.pId)) pMap->pPollution.show(continent.pId);
    pMap->pView->alpha = 1;
    // The thermometer starts from the old count, with the fresh continent still polluted. With 3
    // seen and 4 cleared, it shows one more polluted continent than the celebration is given.
    pMap->pThermometer.setTermometer(pollutedBeside(seen), pollutedBeside(seen), false);

    const std::vector<std::string> cleared = gProgressManager->getCompletedContinents();
    if (cleared.size() <= seen.size()) return pMap->handOver();

    gCompletedContinents = cleared;
    const auto fresh = std::ranges::find_if(cleared, [&](const std::string& id) { return !hasItem(seen, id); });
    pCelebration.emplace(*pMap, *fresh, pollutedBeside(cleared));
}

// The back button returns here rather than in destroy(), which comes after the next scene has had its say on it.
void mainmenu::hide(Phase phase) {
    if (phase != Phase::will) return;
    pMap->leave();
    // Tutorial and celebration were both built on *pMap, so they are dropped while the map still
    // exists.
    pTutorial.reset();
    pCelebration.reset();
    gBackButton->pDisplayGroup->isVisible = true;
    scenes().removeScene(name());
}

void mainmenu::destroy() {
    pMoreAppsButton.reset();
    pOptionsMenu.reset();
    cancelAllTweens();
}

}  // namespace frostfin
