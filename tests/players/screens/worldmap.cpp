// The world map in each of its states.
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "scenes/mainmenu.h"

namespace frostfin {
namespace {

// A string built at start-up, so it must stand above the entries below: within one file such
// objects are initialised in order, and the entries join their names onto it.
const std::string kMap = "scenes.mainmenu";

// Returns once watchFor has run, without waiting for the map to take input; a caller that needs
// more waits for it itself.
void reenter(Child& child, Millis watchFor) {
    gotoSceneWithHistory(kMap);
    child.run(watchFor);
}

void completeGamesOf(const Continent& continent) {
    for (const auto& icon : continent.pGameIcons)
        gProgressManager->completeGame(gUsersManager->getCurrentUserId(), icon->pGame.book, icon->pGame.id);
}

Play zoomedTo(const std::string& id) {
    // The id is captured by value, because the returned function runs after this call has ended.
    return [id](Child& child) {
        // On a later visit the map opens on the continent it was left at.
        if (std::exchange(gLastZoomMapIcon, std::nullopt)) reenter(child, 1s);
        // Looked up only after any re-entry, so that the icon belongs to the map now on the stage.
        child.tap(waitForMapInput(child).getWorldIconByName(id)->pIcon);
        child.run(1s);
    };
}

Play tutorialAt(const std::string& voice, Millis into) {
    return [=](Child& child) {
        // Set before the map is entered again, so that the new map starts with it.
        gConfig->pIsFirst = true;
        reenter(child, 0s);
        const auto isSpoken = [&] {
            // The channel may be silent, so the sound is tested before its file is asked for.
            const Sound sound = audio().soundOn(soundmanager::pVoiceOffChannel);
            return sound && fileOf(sound).ends_with(voice);
        };
        child.waitFor(isSpoken, voice, 2min);
        // Counted from when the voice is first heard: with 4s, the picture shows the map four
        // seconds into that line.
        child.run(into);
    };
}

const ScreenEntry world(kMap);
const ScreenEntry continents[] = {
    ScreenEntry(kMap + ".africa", zoomedTo("africa")),   ScreenEntry(kMap + ".europe", zoomedTo("europe")),
    ScreenEntry(kMap + ".asia", zoomedTo("asia")),       ScreenEntry(kMap + ".australia", zoomedTo("australia")),
    ScreenEntry(kMap + ".northam", zoomedTo("northam")), ScreenEntry(kMap + ".southam", zoomedTo("southam"))};
const ScreenEntry greeting(kMap + ".greeting", tutorialAt("tutorial00.mp3", 0s));
const ScreenEntry animals(kMap + ".tutorial", tutorialAt("tutorial20.mp3", 4s));
const ScreenEntry warming(kMap + ".warming", tutorialAt("tutorial50.mp3", 1s));

const ScreenEntry celebration(kMap + ".celebration", [](Child& child) {
    completeGamesOf(*waitForMapInput(child).getWorldIconByName("northam"));
    reenter(child, 1s);
});

const ScreenEntry clean(kMap + ".clean", [](Child& child) {
    gCompletedContinents.emplace();
    // Only the list is filled; no game is marked as completed here.
    for (const ContinentPlan& continent : kContinents) gCompletedContinents->emplace_back(continent.pId);
    reenter(child, 1s);
});

// The sixth continent cleared: after the end of the story the final card turns over, while the world comes back.
const ScreenEntry finalCard(kMap + ".finalcard", [](Child& child) {
    gCompletedContinents.emplace();
    for (const ContinentPlan& continent : kContinents) {
        completeGamesOf(*waitForMapInput(child).getWorldIconByName(continent.pId));
        // All games are completed, but northam stays off the list, which leaves it as the one
        // continent newly cleared on re-entry.
        if (std::string_view(continent.pId) != "northam") gCompletedContinents->emplace_back(continent.pId);
    }
    reenter(child, 0s);
    const auto isTelling = [] {
        const Sound sound = audio().soundOn(soundmanager::pVoiceOffChannel);
        return sound && fileOf(sound).ends_with("endmessage.mp3");
    };
    child.waitFor(isTelling, "the end of the story", 2min);
    // Needs the wait before it: alone, it would be met at once, before the voice had begun.
    child.waitFor([&] { return !isTelling(); }, "the story to be told", 2min);
    child.run(300ms);  // and the photograph comes a little later, when the card has turned
});

}  // namespace
}  // namespace frostfin
