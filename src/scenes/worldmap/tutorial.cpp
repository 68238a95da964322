/*
 * Plays the story a new player is told, as a table of steps that each pair a spoken line with
 * something to see on the map. The constructor hides the wallet, options and navigation bar, then
 * starts a chain: wait for the step's pause, speak its line and act, and let the line's end
 * schedule the next step. When the table runs out, finish() hands the map over and brings the
 * wallet and options back.
 */
#include "scenes/worldmap/tutorial.h"

#include <fmt/core.h>

#include "core/libs/autosizedimage.h"
#include "core/libs/wallet/wallet.h"
#include "engine/base/random.h"

namespace frostfin {
namespace {

constexpr Millis kPause = 500ms;

enum class Act { talk, showAnimals, visit, warmUp, returnToWorld };

struct Step {
    const char* voice;
    Act act;
    Millis pause;  // before it
    const char* continent = nullptr;
};

// The order tells the story: three continents are visited, the world warms, and the other three
// follow. A visit needs a continent, since visit() builds a string from it.
constexpr Step kSteps[] = {
    {"tutorial00", Act::talk, kPause},
    {"tutorial20", Act::showAnimals, kPause},
    {"tutorial30", Act::visit, kPause, "northam"},
    {"tutorial31", Act::visit, 2 * kPause, "europe"},
    {"tutorial32", Act::visit, 2 * kPause, "asia"},
    {"tutorial50", Act::warmUp, kPause},
    {"tutorial60", Act::visit, 2 * kPause, "southam"},
    {"tutorial61", Act::visit, 2 * kPause, "africa"},
    {"tutorial62", Act::visit, 2 * kPause, "australia"},
    {"tutorial63", Act::returnToWorld, 2 * kPause},
    {"tutorial80", Act::talk, kPause},
};

struct Animal {
    const char* name;
    Point place;
    Size size;
};

constexpr Animal kAnimals[] = {{"moose", {218, 271}, {154, 189}},   {"llama", {374, 544}, {98, 193}},
                               {"horse", {645, 268}, {117, 161}},   {"tiger", {964, 373}, {110, 125}},
                               {"beluga", {461, 318}, {140, 107}},  {"koala", {1197, 577}, {113, 113}},
                               {"elephant", {709, 481}, {143, 146}}};

}  // namespace

Tutorial::Tutorial(WorldMap& map, Ref<Group> optionsMenu) : pMap(map), pOptionsMenu(std::move(optionsMenu)) {
    showBearsHome();
    createTutorialAnimals();
    gWallet->hide();
    pOptionsMenu->isVisible = false;
    pMap.pBar.hideNavigationBar();
    returnToWorld();
    scheduleStep();
}

// The map is still transparent during the greeting, which would leave the bear in the dark.
void Tutorial::showBearsHome() {
    // Placed behind all else in the root, so the map covers it as soon as that fades in.
    pHome = newGroup(pMap.pRoot);
    newAutoSizedImage(pHome, fmt::format("{}tutorialanimals/home.jpg", kWorldMapFolder), kCanvas, screen().centre());
    pHome->toBack();
    pHome->alpha = 0;
    pHome->animate({.alpha = 1, .time = 300ms});
}

void Tutorial::createTutorialAnimals() {
    pAnimals = newGroup(pMap.pRoot);
    pAnimals->isVisible = false;
    pAnimals->setPosition(canvasOrigin() + Point{50, 0});
    for (const auto& [name, place, size] : kAnimals)
        newAutoSizedImage(pAnimals, fmt::format("{}tutorialanimals/{}.png", kWorldMapFolder, name), size, place);
}

void Tutorial::scheduleStep() {
    // After the eleventh step pStep is 11, the size of the table, and the end follows half a
    // second later.
    if (pStep < std::size(kSteps))
        after(kSteps[pStep].pause, [this] { tutorialNextStep(); });
    else
        after(kPause, [this] { finish(); });
}

void Tutorial::tutorialNextStep() {
    // The step is counted before its line is spoken, so that scheduleStep(), called when the line
    // ends, already finds the next one.
    const Step& step = kSteps[pStep++];
    pMap.pNarrator.say(step.voice, [this] { scheduleStep(); });
    switch (step.act) {
        case Act::showAnimals: return showAnimals();
        case Act::visit: return visit(step.continent);
        case Act::warmUp: return warmUp();
        case Act::returnToWorld: return returnToWorld();
        case Act::talk: return;
    }
}

void Tutorial::showAnimals() {
    pMap.pView->showMap();
    // The map takes 300 ms to fade in, so at 500 ms it hides the picture and this can go unseen.
    after(kPause, [this] { discard(pHome); });
    pAnimals->isVisible = true;
    for (const auto& animal : pAnimals->children()) {
        animal->alpha = 0;
        // Each animal waits 2500 to 4000 ms by chance, so they appear one after another while the
        // line is spoken.
        animal->animate({.alpha = 1, .time = 400ms, .delay = 2000ms + Millis(rng().between(500, 2000))});
    }
}

// The animals are faded out on each visit, though only the first one finds them showing. The dirt
// that fades in stays, so the world grows sicker from visit to visit.
void Tutorial::visit(const std::string& continent) {
    pAnimals->animate({.alpha = 0, .time = 200ms});
    pMap.pNarrator.hideBear();
    pMap.zoomMap(pMap.getWorldIconByName(continent));
    pMap.pPollution.fadeIn(continent);
}

void Tutorial::warmUp() {
    returnToWorld();
    // Runs the whole scale, 0 to 6, though only three continents have been shown polluted so far;
    // the tint rises from 0 to 0.4 with it.
    pMap.pThermometer.setTermometer(0, kContinents.size());
}

void Tutorial::returnToWorld() {
    pMap.zoomMap();
    pMap.pNarrator.showBear();
}

void Tutorial::finish() {
    pMap.handOver();
    pMap.pNarrator.hideBear();
    gWallet->show();
    pOptionsMenu->isVisible = true;
}

}  // namespace frostfin
