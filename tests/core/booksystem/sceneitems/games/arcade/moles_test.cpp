/*
 * Waits for moles to reach a certain state before tapping, and watches a game left alone until it
 * is lost. The level's restart is then timed through the message on the screen.
 */
#include "core/booksystem/sceneitems/games/arcade/moles.h"

#include "core/gametest.h"

namespace frostfin {
namespace {

class Moles : public GameTest {
protected:
    arcade::moles& game = (open("asia/moles"), child.game<arcade::moles>());
};

TEST_F(Moles, OnlyAMoleThatIsUpScoresAndOnlyOnce) {
    const auto& mole = game.pMoles.front();
    // While the "coming" sequence plays the mole is not yet exposed, so this tap must score
    // nothing.
    child.waitFor([&] { return mole.item->pMainSprite->sequence() == "coming"; }, "the mole to stir");
    child.tap(mole.item->pDisplayGroup);
    EXPECT_EQ(game.pNumber, 0);
    child.waitFor([&] { return mole.pExposed; }, "the mole");
    for (int tap = 0; tap < 2; ++tap) child.tap(mole.item->pDisplayGroup);
    EXPECT_EQ(game.pNumber, 1);
}

TEST_F(Moles, NoneComesUpUnseenAndALostFirstLevelStartsAgain) {
    while (!game.pGameFinished) {
        // Checked on every frame until the game ends: an exposed mole is fully opaque.
        for (const auto& mole : game.pMoles) ASSERT_TRUE(!mole.pExposed || mole.item->pDisplayGroup->alpha == 1);
        child.step();
    }
    // The message must change between 6.9 and 7.1 seconds after the end.
    child.run(6900ms);
    EXPECT_EQ(game.pMessage->text(), "GAME OVER\nSCORE: 0");
    EXPECT_FALSE(child.isGameOver());
    child.run(200ms);
    EXPECT_EQ(game.pMessage->text(), "LEVEL 1");
    EXPECT_EQ(game.pLives.size(), 5u);
    EXPECT_EQ(game.pMoles.size(), 2u);
}

}  // namespace
}  // namespace frostfin
