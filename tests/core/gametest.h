// The fixture for testing a game or a screen on the shipped content, with the driver's child and autoplayers.
// A fault in the app throws a Failure from the step in which it happens, and so fails the test.
#pragma once

#include <gmock/gmock.h>

#include "drive/commands.h"

namespace frostfin {

class GameTest : public testing::Test {
protected:
    explicit GameTest(DriveOptions options = {}) : child((options.resources = BUILT_RESOURCES, options)) {}

    /// Opens "<book>/<scene id>", or a screen that the driver knows.
    Place open(const std::string& name) {
        const Place place = choose(listPlaces(BUILT_RESOURCES), {name}).front();
        frostfin::open(child, place);
        return place;
    }

    /// Opens a book game, waits for its play button as a child would, presses it and waits for the first turn.
    template <class Game>
    Game& start(const std::string& name) {
        open(name);
        auto& game = child.game<Game>();
        child.run(1500ms);
        child.tap(game.pPlayButton);
        child.waitForTurn();
        return game;
    }

    Child child;
};

}  // namespace frostfin
