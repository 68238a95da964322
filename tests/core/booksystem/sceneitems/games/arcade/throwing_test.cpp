// The two games in which the child pulls back and lets go: the slingshot and the basket.
#include "core/booksystem/sceneitems/games/arcade/simplebasket.h"
#include "core/booksystem/sceneitems/games/arcade/slingshot.h"
#include "core/booksystem/sceneitems/games/arcade/slingshotchooselevel.h"
#include "core/gametest.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {
namespace {

using arcade::slingshot;
using arcade::slingshotchooselevel;
using State = slingshot::State;

// The tests open the page themselves, after setting the player's progress, so the game is looked
// up at each call and not kept as a member.
class Slingshot : public GameTest {
protected:
    /// Opens the game on its chooser, for a player who has won so many levels.
    void openAfter(int level) {
        // Progress has to be stored before the page opens its chooser. With 0 nothing is stored
        // and the player starts afresh.
        if (level > 0) gProgressManager->completeGame(player(), "australia", "slingshot", level, false);
        place = open("australia/slingshot");
        child.waitForOverlay(slingshotchooselevel::kName);
    }
    void tapLevel(int level) {
        // Levels count from 1 and buttons from 0. The cast to a reference throws if another
        // overlay is open, and at() throws for a level without a button.
        child.tap(dynamic_cast<slingshotchooselevel&>(*scenes().overlay()).pButtons.at(level - 1));
    }
    void choose(int level) {
        tapLevel(level);
        child.waitFor([] { return !scenes().overlay(); }, "the level");
    }
    void waitFor(State state) {
        child.waitFor([&] { return game().pState == state; }, "the game's next state");
    }
    void ready(int level) {
        // Winning the level before is what unlocks this one: ready(15) opens the chooser for a
        // player who has won 14.
        openAfter(level - 1);
        choose(level);
        waitFor(State::shooting);
        child.run(500ms);
    }
    // The pull is measured from the snowball's centre, so an empty one presses and lets go on the
    // spot.
    void shoot(Point pull) { child.drag(Child::centreOf(game().pBullet), Child::centreOf(game().pBullet) + pull); }

    slingshot& game() { return child.game<slingshot>(); }
    static int player() { return gUsersManager->getCurrentUserId(); }

    Place place;
};

TEST_F(Slingshot, EveryLevelStandsStillUntilItIsHit) {
    openAfter(slingshot::kLevels);
    for (int level = 1; level <= slingshot::kLevels; ++level) {
        choose(level);
        // Holds the pieces themselves with their first places, to be compared after six seconds in
        // which nobody touches them.
        std::vector<std::pair<Ref<DisplayObject>, Point>> built;
        for (const auto& item : game().pConstruction->children()) built.emplace_back(item, item->position());
        child.run(6s);
        for (const auto& [item, position] : built) {
            EXPECT_LT(distance(item->position(), position), 4) << "level " << level;
            const auto body = physics().bodyOf(item);
            // A body asleep has come to rest. Fixed bodies do not move, so they are let through
            // whether awake or not.
            EXPECT_TRUE(body->type() == BodyType::fixed || !body->isAwake()) << "level " << level;
        }
        child.tap(game().pRestartButton);
        child.waitForOverlay(slingshotchooselevel::kName);
    }
}

TEST_F(Slingshot, EveryLevelCanBeWonAndPaysForEachChest) {
    gUsersManager->addCardToCurrentUser(slingshot::kCard);
    openAfter(0);
    for (int level = 1; level <= slingshot::kLevels; ++level) {
        const int coins = gUsersManager->getCurrentUserCoins();
        autoplay(child, place);
        EXPECT_EQ(gProgressManager->getGameLevel(), level);
        // The game counts as completed from the third level on, while later levels can still be
        // played.
        EXPECT_EQ(gProgressManager->isGameCompleted(player(), "australia", "slingshot"), level >= 3);
        EXPECT_GE(game().pScore, 10);
        // Each point pays two coins, so a score of 10 adds 20. The coins are read before the level
        // so that earlier winnings stay out.
        EXPECT_EQ(gUsersManager->getCurrentUserCoins() - coins, 2 * game().pScore);
        scenes().hideOverlay();
        // The next level starts on the same page, and the autoplayer finds the game on its chooser
        // again.
        game().startGame();
    }
}

TEST_F(Slingshot, TheChooserTakesOnlyTheFirstPressOnAnUnlockedLevel) {
    openAfter(2);
    // Two levels won unlock the third but not the fourth, so a second later the chooser must still
    // be open. Of the two presses that follow, on 3 and then on 2, the first one stands.
    tapLevel(4);
    child.run(1s);
    ASSERT_TRUE(scenes().overlay());
    tapLevel(3);
    choose(2);
    EXPECT_EQ(game().pLevel, 3);
}

TEST_F(Slingshot, ATargetIsPushedOutOnlyBeyondTheCamerasReach) {
    ready(15);
    // A copy of the list, so it keeps its length and its last target after the game drops one from
    // its own.
    const auto targets = game().pEnemiesItems;
    const auto stray = game().pConstruction->children().front();
    stray->setPosition({600, 750});
    shoot({-150, -20});
    waitFor(State::crashing);
    child.step();
    // The target is already outside the screen here and still counts. It is dropped only when
    // moved 970 past the target position.
    ASSERT_GT(targets.back()->x + game().pScenery->pBulletGroup->x, kCanvas.width);
    EXPECT_EQ(game().pEnemiesItems.size(), targets.size());

    targets.back()->x = game().pTargetPosition + 970;
    child.step();
    EXPECT_EQ(game().pEnemiesItems.size(), targets.size() - 1);
}

TEST_F(Slingshot, AChestThatIsShovedAlongStaysWithinReach) {
    ready(1);
    const auto chest = game().pEnemiesItems.front();
    chest->setPosition({game().pTargetPosition + 560, 780});
    // The speed is set anew before every frame, so friction cannot stop the chest. Starting at 560
    // it has 106 to go before the limit of 666.
    for (int frame = 0; frame < 150; ++frame, child.step()) physics().bodyOf(chest)->setVelocity({100, 0});
    EXPECT_LT(chest->x, game().pTargetPosition + 666);
}

TEST_F(Slingshot, AFingerPutDownTooEarlyMovesNeitherCameraNorSnowball) {
    openAfter(14);
    choose(15);
    child.press({900, 200});
    waitFor(State::shooting);
    child.run(500ms);
    const Point rest = game().pBullet->position();
    // The finger was down before shooting began, so even sliding it over the snowball must not
    // take hold of it.
    child.slideTo(Child::centreOf(game().pBullet) - Point{20, 0});
    child.lift();
    EXPECT_EQ(game().pScenery->pScenarioOffset, 666);
    EXPECT_EQ(game().pBullet->position(), rest);
    EXPECT_EQ(game().pState, State::shooting);

    // A fresh finger does move the camera: 300 to the left takes the offset from 666 past 900, and
    // after the release it returns to 666.
    child.drag({900, 200}, {600, 200});
    EXPECT_GT(game().pScenery->pScenarioOffset, 900);
    EXPECT_TRUE(child.runUntil([&] { return game().pScenery->pScenarioOffset == 666; }));
}

TEST_F(Slingshot, AShotPastTheLevelComesBackSoonerThanOneThatDrops) {
    ready(1);
    shoot({});
    // This time runs from the release, as the snowball just drops. The second is taken from the
    // restarting state, so the length of the flight plays no part in it.
    Millis start = now();
    waitFor(State::shooting);
    EXPECT_NEAR((now() - start).count(), 5500, 100);

    shoot({-260, 160});
    waitFor(State::restarting);
    start = now();
    waitFor(State::shooting);
    EXPECT_NEAR((now() - start).count(), 2500, 100);
}

TEST_F(Slingshot, TheHintsShotWinsTheFirstLevel) {
    ready(1);
    shoot({-164, 50});
    waitFor(State::gameFinished);
}

TEST_F(Slingshot, TheRestartButtonEndsAFlight) {
    ready(1);
    shoot({});
    waitFor(State::paused);
    child.tap(game().pRestartButton);
    child.run(5s);
    // Five seconds later the chooser must still be open, and the broken-off flight must not have
    // put the game back into shooting.
    EXPECT_EQ(scenes().overlayName(), slingshotchooselevel::kName);
    EXPECT_EQ(game().pState, State::gameFinished);
}

class SimpleBasket : public GameTest {
protected:
    SimpleBasket() { open("southam/simplebasket"); }

    arcade::simplebasket& game() { return child.game<arcade::simplebasket>(); }
    // The ball's centre is read after the wait, when the ball is ready to be thrown.
    Point readyBall() {
        child.waitFor([&] { return game().pUserCanPlay; }, "the whistle");
        return Child::centreOf(game().pBall);
    }
};

TEST_F(SimpleBasket, ArrowsPointAgainstThePullAndRedden) {
    const Point ball = readyBall();
    // A reference to the game's own list, so the counts below follow the finger.
    const auto& arrows = game().pArrows;
    child.press(ball);
    child.slideTo(ball + Point{0, 100});
    ASSERT_EQ(arrows.size(), 3u);
    // A pull of 100 down gives three arrows, the third 155 above the ball. A pull of 300 gives
    // nine, and from the sixth on their colour no longer changes.
    EXPECT_NEAR(distance(arrows[2]->position(), game().pBall->position() - Point{0, 155}), 0, 0.5);

    child.slideTo(ball + Point{0, -300});
    ASSERT_EQ(arrows.size(), 9u);
    EXPECT_NE(arrows[4]->tint, arrows[5]->tint);
    EXPECT_EQ(arrows[5]->tint, arrows[8]->tint);
    child.lift();
    EXPECT_TRUE(arrows.empty());
}

TEST_F(SimpleBasket, TheHintsThrowScoresWhereverTheBasketStops) {
    // Forty rounds let the basket stop at many heights, and one and the same pull must score at
    // all of them.
    game().pIterations = 40;
    for (int round = 1; round <= game().pIterations; ++round) {
        const Point ball = readyBall();
        // One throw is made a round, so the game's count must keep step with the loop.
        ASSERT_EQ(game().pIteration, round);
        const double height = game().pBasket->y;
        child.run(4s);
        ASSERT_EQ(game().pBasket->y, height) << "a throw that scored is not repeated";
        child.drag(ball, ball + Point{-150, 120});
        child.waitFor([&] { return game().pGameFinished; }, fmt::format("a basket at {}", height), 5s);
    }
    child.waitForOverlay("scenes.gamecompleted");
}

}  // namespace
}  // namespace frostfin
