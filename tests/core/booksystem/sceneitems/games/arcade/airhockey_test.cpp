/*
 * Drives whole matches on the real page through a simulated child, writing straight into the puck
 * and the pusher to bring about moments that play would seldom give. Goals are forced by placing
 * the puck and sending it right, then read back from the computer's score label. Play has to be
 * active before a goal can be forced, so the helpers wait for the whistle first. The second
 * fixture edits the scene's XML between loading the book and opening the page, so that the match
 * starts from a play button.
 */
#include "core/booksystem/sceneitems/games/arcade/airhockey.h"

#include "core/booksystem/bookmanager.h"
#include "core/gametest.h"
#include "core/globals.h"

namespace frostfin {
namespace {

class AirHockey : public GameTest {
protected:
    void awaitWhistle() {
        child.waitFor([&] { return game.pActive; }, "the whistle");
    }

    void concede() {
        // The wait lets calls follow one another: after a goal the next call holds until the match
        // is active again.
        awaitWhistle();
        game.pPuck.image->setPosition({1350, 250});
        game.pPuck.body->setVelocity({900, 0});
        child.step(2);
    }

    // The comma operator opens the page before the game on it is looked up, all before a test's
    // body runs.
    arcade::airhockey& game = (open("northam/airhockey"), child.game<arcade::airhockey>());
};

TEST_F(AirHockey, AGoalCountsJustAfterAHit) {
    awaitWhistle();
    game.pUserPusher.pPaused = true;
    concede();
    EXPECT_EQ(game.pComputerScore.label->text(), "1");
}

TEST_F(AirHockey, ALostMatchShowsTheDefeatAndStartsAgain) {
    for (int goal = 0; goal < 3; ++goal) concede();
    // The third goal loses the match. The defeat shows 2.1 seconds later, and by 5.1 seconds it
    // has gone and the score is back at 0.
    child.run(2100ms);
    EXPECT_TRUE(game.pDefeatScreen->isVisible);
    child.run(3000ms);
    EXPECT_FALSE(game.pDefeatScreen->isVisible);
    EXPECT_EQ(game.pComputerScore.label->text(), "0");
    EXPECT_FALSE(child.isGameOver());
}

// The engine sends one move a frame, so only a move in the frame of the press shares its time.
TEST_F(AirHockey, TwoFingerSamplesAtOneTimeGiveNoEndlessForce) {
    awaitWhistle();
    const Point pusher = Child::centreOf(game.pUserPusher.image);
    child.window().push(platform::FingerEvent{TouchPhase::began, 0, pusher.x, pusher.y});
    // The moves end 20, 80 and 140 left of the pusher's centre with no step between them, so they
    // share the press's frame. A force worked out over no elapsed time would throw the puck beyond
    // the bound of 2000.
    for (const double way : {20, 80, 140}) child.moveTo(pusher - Point{way, 0});
    child.step(2);
    EXPECT_THAT(game.pPuck.body->velocity().x, testing::AllOf(testing::Lt(-100), testing::Gt(-2000)));
}

TEST_F(AirHockey, ThePusherStaysInTheChildsHalf) {
    awaitWhistle();
    // The finger goes on to x 100, but the pusher must stop at 700.
    child.drag(Child::centreOf(game.pUserPusher.image), {100, 200});
    EXPECT_EQ(game.pUserPusher.image->x, 700);
}

// Content may put the game behind a play button, which then also follows a lost match.
class AirHockeyBehindAPlayButton : public GameTest {
protected:
    AirHockeyBehindAPlayButton() {
        goToMap(child);
        gBookManager->loadBook("northam");
        for (const XmlNode& layer : gBookManager->getSceneById("airhockey")->XML.children("layers", "layer"))
            for (XmlNode item : layer.children("item"))
                if (item.attribute("type") == "game") item.addChild(playButton());
        gBookManager->gotoScene("airhockey");
        child.waitForScene("core.booksystem.scenes.bookscene");
    }
    static XmlNode playButton() {
        XmlNode button("playbutton");
        for (const auto& [name, value] :
             {std::pair{"left", "666"}, {"top", "480"}, {"width", "260"}, {"height", "260"}})
            button.addProperty(name, value);
        button.setValue("playbutton_big.png");
        return button;
    }
};

TEST_F(AirHockeyBehindAPlayButton, ThePlayerPressesItAgainAfterALostMatch) {
    auto& game = child.game<arcade::airhockey>();
    pressPlayButton(child);
    for (int goal = 0; goal < 3; ++goal) {
        child.waitFor([&] { return game.pActive; }, "the whistle");
        game.pPuck.image->setPosition({1350, 250});
        game.pPuck.body->setVelocity({900, 0});
        child.step(2);
    }
    child.waitFor([&] { return game.pBlackBg->isVisible; }, "the play button after the defeat", 10s);
    // The old frame function is copied into the lambda before the assignment, so the wrapper calls
    // that one and not itself. The limit turns a match that never restarts into a failure instead
    // of an endless autoplay.
    child.frame = [frame = child.frame, limit = now() + 10min] {
        if (now() > limit) throw Failure("the match does not start again");
        frame();
    };
    Autoplayer::of("arcade.airhockey")(child);
    EXPECT_TRUE(child.isGameOver());
}

}  // namespace
}  // namespace frostfin
