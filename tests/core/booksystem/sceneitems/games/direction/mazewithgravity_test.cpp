#include "core/booksystem/sceneitems/games/direction/mazewithgravity.h"

#include "core/gametest.h"
#include "engine/physics/physics.h"

namespace frostfin {
namespace {

using direction::mazewithgravity;
using direction::Side;
using direction::Spot;

struct MazeWithGravity : GameTest {
    MazeWithGravity() : game((open("asia/mazewithgravity"), child.game<mazewithgravity>())) {}

    Ref<DisplayObject> ball() const { return game.pMazeRepresentation->pCharacter.object; }
    Spot spotOf(Point point) const {
        return {static_cast<int>(std::lround(point.y / game.pPitch)) + 1,
                static_cast<int>(std::lround(point.x / game.pPitch)) + 1};
    }
    /// The grid's cells and the nook of the goal beyond the exit.
    bool isInside(Spot spot) const {
        const Spot nook = game.pMazeRepresentation->pObject.spot;
        return spot == nook || (spot.pRow >= 1 && spot.pColumn >= 1 && spot.pRow <= 5 && spot.pColumn < nook.pColumn);
    }

    mazewithgravity& game;
};

// On a square and a wide screen alike the walls hold the ball, however the tablet is tilted, shakes aside.
TEST_F(MazeWithGravity, TheBallStaysWithinTheWallsWhicheverWayItIsTilted) {
    Random whim(4);
    for (int lean = 0; lean < 60; ++lean) {
        const double x = whim.real() * 2 - 1, y = whim.real() * 2 - 1;
        for (int frame = 0; frame < 12 && !game.pGameFinished; ++frame) {
            child.tilt(x, y);
            ASSERT_TRUE(isInside(spotOf(ball()->position())));
        }
    }
}

// A ball that rolls past its goal meets the walls round the goal's nook and can come back to it.
TEST_F(MazeWithGravity, ABallThatMissesTheGoalStaysInItsNook) {
    const Ref<DisplayObject> goal = game.pMazeRepresentation->pObject.object;
    physics().bodyOf(goal)->setActive(false);
    goal->isVisible = false;
    ball()->setPosition(goal->position() - Point{game.pPitch, 0});
    for (const auto& [x, y] : {std::pair{0.0, -1.0}, {-0.7, -0.7}, {0.7, -0.7}})  // east, and east to each side
        for (int frame = 0; frame < 60; ++frame) {
            child.tilt(x, y);
            ASSERT_TRUE(isInside(spotOf(ball()->position())));
        }
    EXPECT_EQ(spotOf(ball()->position()), game.pMazeRepresentation->pObject.spot);
    EXPECT_FALSE(game.pGameFinished);
}

// What another game left the world's gravity at does not roll the ball before the child tilts.
TEST_F(MazeWithGravity, TheBallWaitsForTheFirstTilt) {
    physics().setGravity({3, 9.8});
    game.startGame();
    const Point start = ball()->position();
    child.run(1500ms);
    EXPECT_EQ(ball()->position(), start);
    child.tilt(0, -0.4);
    child.run(500ms);
    EXPECT_GT(ball()->position().x, start.x);
}

}  // namespace
}  // namespace frostfin
