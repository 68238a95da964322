/*
 * Starts the run from its play button, then sets obstacles on the player's own position so that a
 * hit comes when the test wants it.
 */
#include "core/booksystem/sceneitems/games/arcade/airplanerush.h"

#include "core/gametest.h"

namespace frostfin {
namespace {

class Runner : public GameTest {
protected:
    Runner() {
        child.run(1300ms);
        child.tap(game.pPlayButton);
        child.waitForTurn();
    }

    void putInTheWay(arcade::airplanerush::Drifter& obstacle) {
        // The centre is a point on the screen, while obstacles are placed in the game group's
        // coordinates, hence the conversion.
        const Point turtle = game.pGameGroup->contentToLocal(Child::centreOf(game.pPlane.skeleton));
        obstacle.image->x = turtle.x;
        obstacle.pOriginalY = turtle.y;
    }

    arcade::airplanerush& game = (open("australia/airplanerush"), child.game<arcade::airplanerush>());
};

TEST_F(Runner, AnObstacleCostsOneLifeAndMostOfTheSpeed) {
    child.step(25);
    putInTheWay(game.pObjects.front());
    child.step();
    // One frame after the hit the speed is 22 / 6, about 3.67. Twelve frames later the same
    // obstacle has still cost just one life.
    EXPECT_DOUBLE_EQ(game.pSpeed, 22.0 / 6);
    child.step(12);
    EXPECT_EQ(game.pLives, 14);
}

TEST_F(Runner, TwoHitsOnTheLastLifeEndTheRunOnceAndLetGoOfTheButton) {
    child.waitFor([&] { return game.pObjects.size() > 1; }, "two obstacles", 120s);
    // The finger is never lifted, so a button back at scale 1 shows that the end of the run itself
    // let go of it.
    child.press(Child::centreOf(game.pUpButton));
    game.pLives = 1;
    for (auto& obstacle : game.pObjects) putInTheWay(obstacle);
    child.waitFor([&] { return child.isGameOver(); }, "the popup", 1200ms);
    EXPECT_EQ(game.pLives, 0);
    EXPECT_EQ(game.pUpButton->xScale, 1);
    EXPECT_FALSE(game.pPlane.propulsion->isEmitting());
}

}  // namespace
}  // namespace frostfin
