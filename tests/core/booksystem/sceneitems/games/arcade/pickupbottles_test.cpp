/*
 * Sends spiders down onto bottles and checks what each dive brings: a point from a bottle that
 * does not burn, a lost spider from one that does. The spiders move by themselves, so a shared
 * helper waits until one is placed over a bottle of the wanted kind. The last test makes a bottle
 * of its own, away from the game's positions, to follow its fall alone.
 */
#include "core/booksystem/sceneitems/games/arcade/pickupbottles.h"

#include "core/gametest.h"

namespace frostfin {
namespace {

using arcade::pickupbottles;

class PickUpBottles : public GameTest {
protected:
    /// Waits for a spider whose dive would end over a bottle that burns, or over one that does not.
    pickupbottles::Spider& awaitSpiderOver(bool burning) {
        // Points at the game's own spider, so a test sees its later changes. If several fit in one
        // frame, the last one looked at is taken.
        pickupbottles::Spider* found = nullptr;
        const auto look = [&] {
            for (auto& spider : game.pSpiders)
                for (const auto& spot : game.pPositions)
                    if (spider.pActive && spot.pBottle && spot.isBurning() == burning &&
                        std::abs(spot.place.x - spider.figure->x - 60) < 10)
                        found = &spider;
            return found != nullptr;
        };
        child.waitFor(look, "a spider over a bottle");
        return *found;
    }

    pickupbottles& game = (open("australia/pickupbottles"), child.game<pickupbottles>());
};

TEST_F(PickUpBottles, ADoubleTapMakesOneDiveAndEndsAtTheSpidersHeight) {
    const auto& spider = awaitSpiderOver(false);
    const double height = spider.figure->y;
    child.tap(spider.figure);
    child.step(3);
    // The second tap comes three frames into the first dive. Just one point a second later shows
    // that the dives did not both count.
    child.tap(spider.figure);
    child.run(200ms);
    EXPECT_EQ(game.pScore, 0) << "the first dive was replaced";
    child.run(1000ms);
    EXPECT_EQ(game.pScore, 1);
    EXPECT_EQ(spider.figure->y, height);
    EXPECT_TRUE(spider.pActive);
}

TEST_F(PickUpBottles, LosingEverySpiderEndsTheGame) {
    for (auto& spot : game.pPositions)
        if (const auto lying = spot.pBottle.as<arcade::bottle>()) {
            // Stopping the emitters also halts a bottle that is still falling, so its state can
            // then be set by hand.
            lying->stopEmitters();
            lying->pState = arcade::bottle::State::BURNING;
        }
    for (int lost = 0; lost < 3; ++lost) {
        EXPECT_FALSE(game.pGameFinished);
        child.tap(awaitSpiderOver(true).figure);
        child.run(400ms);
    }
    child.waitForOverlay("scenes.gameoverpopup", 2s);
}

TEST_F(PickUpBottles, ABottleSnatchedAsItFallsNeverBurns) {
    // The callback fails the test whenever it is called, which covers the whole 14 seconds below.
    const auto falling = make<arcade::bottle>(game.pGameGroup, "books/australia/pickupbottles/", Point{600, 780}, 10,
                                              [] { ADD_FAILURE() << "it caught fire"; });
    child.step(3);
    falling->stopEmitters();
    const double height = falling->y;
    child.run(14s);
    EXPECT_EQ(falling->y, height);
}

}  // namespace
}  // namespace frostfin
