/*
 * Takes the garden through its four jobs: digging, sowing, watering and harvesting. Each job first
 * waits for the game to reach the matching state, so they have to run in this order. The same job
 * functions serve the full playthrough and the screen entries, which stop after the first few of
 * them to show the garden at that stage.
 */
#include "specialgames/gardengrowing/gardengrowing.h"

#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using State = gardengrowing::State;

void waitForJob(Child& child, const gardengrowing& game, State job) {
    child.waitFor([&] { return game.pState == job; }, "the next job");
    child.run(800ms);
}

void dig(Child& child, gardengrowing& game) {
    waitForJob(child, game, State::SHOVING);
    const Point home = Child::centreOf(game.pShovel.figure);
    child.drag(home, home - Point{300, 0});
    child.run(400ms);
    // Visits all five holes out of their order, so digging is not tied to going from one side to
    // the other.
    for (const int index : {3, 0, 4, 1, 2}) {
        child.waitFor([&] { return game.pShovel.drag->isEnabled; }, "the shovel to come back");
        child.drag(game.pShovel.figure, game.holes[index].dot);
        // An empty dot reference is the sign that the hole has been dug.
        child.expect(!game.holes[index].dot, "the shovel digs where it is dropped");
    }
}

void sow(Child& child, gardengrowing& game) {
    waitForJob(child, game, State::SEEDS);
    // A random first envelope, then the next one for each hole, wrapping round. With three
    // envelopes and a start of 2 the holes get 2, 0, 1, 2, 0.
    int turn = child.whim.between(0, 2);
    for (const auto& hole : game.holes) {
        child.drag(game.pEnvelopes[turn++ % game.pEnvelopes.size()], hole.image);
        child.run(500ms);
    }
}

/// Holds the can so that its water comes down on each plant in turn.
void water(Child& child, gardengrowing& game) {
    waitForJob(child, game, State::WATER);
    const Point grip = game.pCan.group->localToContent({});
    child.press(grip);
    child.run(300ms);
    // The distance from the finger to where the water lands, measured once the can is held, so any
    // shift on being picked up is included. If the water lands 80 left of the grip, a plant at 300
    // needs the finger at 380.
    const Point reach = Child::centreOf(game.pCan.pOverlapArea) - grip;
    for (const auto& hole : game.holes) {
        child.slideTo(Child::centreOf(hole.pPlant.image) - reach);
        child.run(700ms);
        // Compares addresses, which works because the loop goes through the holes by reference.
        if (&hole == &game.holes[3]) child.midPlay();
        child.waitFor([&] { return hole.pPlant.pAllGrownUp; }, "the plant to grow");
    }
    child.lift();
}

void harvest(Child& child, gardengrowing& game) {
    waitForJob(child, game, State::PICKUP);
    const int coins = gUsersManager->getCurrentUserCoins();
    for (const auto& hole : game.holes) {
        child.tap(hole.pPlant.image);
        // The second tap must earn nothing: five plants at 15 coins make 75, and any plant paid
        // twice would break the exact sum below.
        child.tap(hole.pPlant.image);
        child.run(400ms);
    }
    child.expect(gUsersManager->getCurrentUserCoins() == coins + 75, "each vegetable pays 15 coins, once");
}

void play(Child& child, gardengrowing& game) {
    for (const auto job : {dig, sow, water, harvest}) job(child, game);
}

const Autoplayer autoplayer("specialgames.gardengrowing.gardengrowing", play);

/// The garden after these jobs.
Play gardenAfter(std::vector<void (*)(Child&, gardengrowing&)> jobs, Millis then) {
    // The job list is captured by value, because the returned function runs after this call has
    // ended.
    return [=](Child& child) {
        open(child, {.book = "europe", .module = "specialgames.gardengrowing.gardengrowing", .isSpecial = true});
        for (const auto job : jobs) job(child, child.game<gardengrowing>());
        child.run(then);
    };
}

const ScreenEntry sowing("garden.sowing", gardenAfter({dig}, 3s));
const ScreenEntry watering("garden.watering", gardenAfter({dig, sow}, 4800ms));
const ScreenEntry harvesting("garden.harvest", gardenAfter({dig, sow, water}, 2s));
const ScreenEntry harvested("garden.barrow", gardenAfter({dig, sow, water, harvest}, 0ms));

}  // namespace
}  // namespace frostfin
