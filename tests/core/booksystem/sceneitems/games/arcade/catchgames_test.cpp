/*
 * Tests two catching games through one shared fixture, which drops balls of a chosen worth
 * straight into the catcher and measures how far a tilt moves it. Each derived fixture sets the
 * height at which its catcher catches and brings its game to the point where play runs. From there
 * the tests write to clocks and cards to reach a level change, the end or a lost card quickly. The
 * last test stands apart: it adds a play button to the scene before opening the page and checks
 * where the button and its veil lie.
 */
#include "core/booksystem/bookmanager.h"
#include "core/booksystem/sceneitems/games/arcade/catchfallingobjects.h"
#include "core/booksystem/sceneitems/games/arcade/simplecatchfallingobjects.h"
#include "core/gametest.h"
#include "core/libs/canvas.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {
namespace {

using arcade::catchgame;

template <class Game>
class CatchGame : public GameTest {
protected:
    explicit CatchGame(const std::string& name) : game((open(name), child.game<Game>())) {}

    /// Puts a thing into the catcher, and waits until it has been noticed.
    Ref<catchgame::Ball> serve(int points) {
        // The points and the place are set before the ball gets its body, so the first contact
        // already finds them. Two frames then pass for the contact to take effect, and the ball is
        // returned so that a test can see whether it was removed.
        const auto ball = make<catchgame::Ball>(game.pFalling);
        ball->pPoints = points;
        ball->setPosition(game.pBucket->position() + Point{0, pCatchingHeight});
        physics().addBody(ball, {.shape = CircleShape{30}, .density = 10});
        child.step(2);
        return ball;
    }

    // The catcher's place is read right after the tilt, so the result is the move of that one
    // tilt: 10 in normal play, 2 for a slowed cat and 0 while the play is frozen.
    double stepOfATilt() {
        const double before = game.pBucket->x;
        child.tilt(0, -1);
        return game.pBucket->x - before;
    }

    Game& game;
    // An offset from the catcher's position, with y growing downwards: 20 lies below its origin
    // and -280 above it. A derived constructor sets it before the first serve.
    double pCatchingHeight = 0;
};

class Basket : public CatchGame<arcade::catchfallingobjects> {
protected:
    Basket() : CatchGame("northam/catchfallingobjects") {
        pCatchingHeight = 20;
        awaitLevel();
    }
    void awaitLevel() {
        child.waitFor([&] { return !game.pAnimating; }, "the level");
    }
};

TEST_F(Basket, ALevelChangeAddsAMinuteAndFreezesThePlay) {
    EXPECT_EQ(game.pTimeText->text(), "1:30");
    EXPECT_EQ(stepOfATilt(), 10);
    const int coins = gUsersManager->getCurrentUserCoins();
    serve(12);
    const int time = game.pTime;
    // The clock stood at 1:30, which is 90 seconds. The added minute makes 150, and the bound of
    // 149 leaves room for one second already played.
    EXPECT_GE(time, 149);
    EXPECT_EQ(game.pScore.pCurrentScoreLabel->text(), "100%");

    EXPECT_EQ(stepOfATilt(), 0);
    // A ball caught during the change is removed but earns nothing: the total below stays at 12
    // and does not become 13.
    EXPECT_TRUE(serve(1)->isRemoved());
    awaitLevel();
    EXPECT_EQ(game.pTime, time);
    EXPECT_EQ(game.pScore.pTotalScore, 12);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins + 12);
    EXPECT_EQ(game.pScore.pCurrentScore, 0);
    EXPECT_EQ(game.pScore.pGoalScore, 15);
}

TEST_F(Basket, ACardThatLandsAfterTheEndIsWonButStaysFaceDown) {
    serve(10);
    awaitLevel();
    // The card is held far off to the side so that it cannot be caught before the clock runs out.
    // Once the game has finished it is put 100 above the basket and falls in.
    game.pCard->x = -500;
    game.pTime = 1;
    child.waitFor([&] { return game.pGameFinished; }, "the end");
    game.pCard->setPosition(game.pBucket->position() - Point{0, 100});
    child.run(1500ms);
    EXPECT_TRUE(gUsersManager->userHasCard("alce"));
    EXPECT_FALSE(game.pCard->pFront->isVisible);
}

class SkaterCat : public CatchGame<arcade::simplecatchfallingobjects> {
protected:
    SkaterCat() : CatchGame("europe/simplecatchfallingobjects") {
        pCatchingHeight = -280;
        child.run(1300ms);
        child.tap(game.pPlayButton);
        child.waitForTurn();
    }
};

TEST_F(SkaterCat, ACardKnockedPastTheFloorsEndIsReplaced) {
    game.pTime = 69;
    child.waitFor([&] { return isInPlay(game.pCard); }, "the card");
    // This copy keeps hold of the first card, so the wait can tell when the game has put another
    // in its place.
    const auto lost = game.pCard;
    lost->setPosition({-400, 900});
    child.waitFor([&] { return game.pCard != lost; }, "another card", 4s);
    EXPECT_TRUE(lost->isRemoved());
    EXPECT_FALSE(gUsersManager->userHasCard("gato"));
}

TEST_F(SkaterCat, JunkSlowsTheCatForAMomentAndOnlyOnce) {
    const auto junk = serve(0);
    EXPECT_EQ(stepOfATilt(), 2);
    // The junk is taken off the cat and brought to rest, so that the tilt after half a second
    // measures a cat no longer touched by it.
    junk->setPosition({100, 0});
    physics().bodyOf(junk)->setVelocity({});
    child.run(500ms);
    EXPECT_EQ(stepOfATilt(), 10);

    junk->setPosition(game.pBucket->position() + Point{0, pCatchingHeight});
    child.step(2);
    // The speed proves that the second contact did happen. Without this check the test would also
    // pass if the junk had never touched the cat.
    EXPECT_NE(physics().bodyOf(junk)->velocity().x, 0);
    EXPECT_FALSE(game.pSuffering);
    EXPECT_EQ(game.pScore, 0);
}

// The basket game counts in the page's coordinates from its corner; a play button given to it must still be in sight.
TEST(CatchGamePlayButton, StandsOverTheGameWhereverThePagePutsIt) {
    Child child({.resources = BUILT_RESOURCES});
    goToMap(child);
    gBookManager->loadBook("northam");
    for (const XmlNode& layer : gBookManager->getSceneById("catchfallingobjects")->XML.children("layers", "layer"))
        for (XmlNode item : layer.children("item"))
            if (item.attribute("type") == "game")
                item.addChild(
                    xmlparser::ParseXmlText(
                        "<playbutton left='666' top='480' width='260' height='260'>playbutton_big.png</playbutton>")
                        .children()
                        .front());
    gBookManager->gotoScene("catchfallingobjects");
    child.waitForScene("core.booksystem.scenes.bookscene");
    auto& game = child.game<arcade::catchfallingobjects>();
    child.run(1300ms);

    const Point middle = game.pPlayButton->contentBounds().centre();
    EXPECT_NEAR(middle.x, screen().centre().x, 1);
    EXPECT_NEAR(middle.y, screen().centre().y, 1);
    // The veil may reach beyond the page, so its overlap with the visible canvas is compared with
    // that canvas. Rounding both absorbs fractions of a pixel.
    const Rect veil = game.pBlackBg->contentBounds(), seen = Rect::at(canvasOrigin(), kCanvas);
    EXPECT_EQ(veil.intersected(seen).rounded(), seen.rounded()) << "the veil covers the page";

    const int time = game.pTime;
    child.tap(game.pPlayButton);
    child.waitForTurn();
    EXPECT_FALSE(game.pBlackBg->isVisible);
    child.run(2s);
    EXPECT_LT(game.pTime, time) << "the clock runs once the button is let go";
}

}  // namespace
}  // namespace frostfin
