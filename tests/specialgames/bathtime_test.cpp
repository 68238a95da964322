#include "specialgames/bathtime/bathtime.h"

#include "core/booksystem/soundmanager.h"
#include "core/gametest.h"
#include "core/libs/canvas.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {
namespace {

using Stage = bathtime::Stage;
const std::string kBath = "specialgames.bathtime.bathtime", kMap = "scenes.mainmenu";

class Bath : public GameTest {
protected:
    bathtime& game() { return child.game<bathtime>(); }
    double alpha(const Ref<Skeleton>& panda, const std::string& slot) { return bathtime::alphaOf(panda, slot); }

    /// Takes the tool by what is seen of it, once it is offered.
    void grab(const bathtime::Tool& tool) {
        child.waitFor([&] { return tool.drag && tool.drag->isEnabled; }, "the tool");
        finger = Child::centreOf(tool.face);
        child.press(finger);
        child.step();
    }

    /// The finger goes so far from where it is, in one move.
    void moveBy(Point step) {
        finger = finger + step;
        child.moveTo(finger);
    }

    /// Puts the shower's group at a canvas point, and lets go there.
    void putShower(const bathtime::Tool& shower, Point place) {
        grab(shower);
        moveBy(place - shower.group->position());
        child.lift();
    }

    /// Moves the finger there in steps too short to scrub.
    void creepTo(Point place) {
        const Point way = place - finger;
        const int steps = static_cast<int>(std::hypot(way.x, way.y) / 10) + 1;
        for (int step = 0; step < steps; ++step) moveBy(way * (1.0 / steps));
    }

    /// Rubs the sponge over the panda's face with moves of that length, as many as asked.
    void scrub(int moves, double length) {
        creepTo(finger + Child::centreOf(game().pFirstPanda) - Child::centreOf(game().pSponge.face));
        for (int move = 0; move < moves; ++move) moveBy({move % 2 ? -length : length, 0});
    }

    void reachTheSponge() {
        open("asia/bathtime");
        putShower(game().pShower, {300, 500});
        child.waitFor([&] { return game().pStage == Stage::SPONGE; }, "the first rinse to end");
    }

    void reachTheDryer() {
        reachTheSponge();
        grab(game().pSponge);
        scrub(200, 40);
        child.lift();
        putShower(game().pShower2, {300, 500});
        child.waitFor([&] { return game().pStage == Stage::TOWEL; }, "the second rinse to end", 10s);
    }

    Point finger;  // in content coordinates
};

// The shower is let go in the zone on its first move there, and finishes the rinse by itself, a hundredth a frame.
TEST_F(Bath, TheShowerStopsAtItsMostRightWetsOnlyInItsZoneAndFinishesWhereItIsLeft) {
    open("asia/bathtime");
    const bathtime::Tool& shower = game().pShower;
    grab(shower);
    moveBy(Point{1300, 300} - shower.group->position());
    EXPECT_EQ(shower.group->x, bathtime::kShowerMostX);
    moveBy(Point{300, 300} - shower.group->position());  // above the zone
    child.step(10);
    EXPECT_EQ(alpha(game().pFirstPanda, "water"), 0);
    EXPECT_EQ(game().pFirstPanda->getCurrentAnimation(), "idle");
    moveBy(Point{300, 500} - shower.group->position());
    child.lift();
    int frames = 2;  // the move and the lift are frames in the zone
    for (; game().pStage == Stage::SHOWER1 && frames < 200; ++frames) {
        EXPECT_EQ(game().pFirstPanda->getCurrentAnimation(), "throwwaterloop");
        child.step();
    }
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(alpha(game().pFirstPanda, "pandawet"), 1);
    EXPECT_EQ(alpha(game().pFirstPanda, "pandadry"), 0);
}

TEST_F(Bath, OnlyLongScrubsOverThePandaCleanItAndStartTheBubbles) {
    reachTheSponge();
    grab(game().pSponge);
    scrub(40, 10);
    moveBy(Point{-400, -250});  // off the panda
    for (int move = 0; move < 20; ++move) moveBy({move % 2 ? -40.0 : 40.0, 0});
    EXPECT_EQ(alpha(game().pFirstPanda, "manchas1"), 1);
    EXPECT_EQ(game().pBubbles->pState, bubblegenerator::State::STOP);

    scrub(199, 40);
    EXPECT_EQ(game().pBubbles->pState, bubblegenerator::State::START);
    EXPECT_GT(alpha(game().pFirstPanda, "manchas3"), 0);
    EXPECT_EQ(alpha(game().pFirstPanda, "espuma2"), 1 - alpha(game().pFirstPanda, "manchas3"));
    scrub(1, 40);
    EXPECT_EQ(alpha(game().pFirstPanda, "manchas2"), 0);
    child.lift();  // the stage ends in the next frame all the same
    child.step(2);
    EXPECT_EQ(game().pStage, Stage::SHOWER2);
}

TEST_F(Bath, BubblesMakeOneStreamPopWhenTouchedAndRiseOnAfterTheStop) {
    reachTheSponge();
    bubblegenerator& bubbles = *game().pBubbles;
    bubbles.start();
    bubbles.start();
    child.run(10s);
    const auto made = [&] { return bubbles.pPopped + static_cast<int>(bubbles.pBubbles.size()); };
    EXPECT_LE(made(), 1 + 10000 / 500);  // a second stream would have made about twice as many
    EXPECT_GE(made(), 10);
    for (const auto& bubble : bubbles.pBubbles) {
        const Rect seen = bubble->contentBounds();
        EXPECT_GE(seen.width(), bubblegenerator::kSmallest - 0.01);
        EXPECT_LE(seen.width(), bubblegenerator::kLargest + 0.01);
    }

    bubbles.stop();
    const int rising = static_cast<int>(bubbles.pBubbles.size()), popped = bubbles.pPopped;
    ASSERT_GT(rising, 0);
    child.tap(Child::centreOf(bubbles.pBubbles.back()));
    EXPECT_EQ(bubbles.pPopped, popped + 1);
    child.run(bubblegenerator::kLongestRise);
    EXPECT_TRUE(bubbles.pBubbles.empty());
    EXPECT_EQ(bubbles.pPopped, popped + rising);
}

TEST_F(Bath, TheDryerWorksOnlyWhileHeldInItsZoneAndGoesOnFromWhereItStopped) {
    reachTheDryer();
    const bathtime::Tool& dryer = game().pDryer;
    grab(dryer);
    moveBy(Point{600, 400} - dryer.group->position());
    child.step(100);
    const double water = alpha(game().pSecondPanda, "water");
    EXPECT_LT(water, 0.75);
    child.lift();
    child.step(30);
    EXPECT_EQ(alpha(game().pSecondPanda, "water"), water);
    EXPECT_FALSE(dryer.pEmitter->isEmitting());
    EXPECT_FALSE(audio().isActive(soundmanager::pFXChannel));

    const int coins = gUsersManager->getCurrentUserCoins();
    grab(dryer);
    child.waitFor([&] { return game().pStage == Stage::FINISH; }, "the panda to dry", 15s);
    EXPECT_EQ(alpha(game().pSecondPanda, "pandadry"), 1);
    child.lift();
    child.run(1s);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins + bathtime::kCoinsPerStage);
    EXPECT_EQ(game().pCoinsPaid, 4 * bathtime::kCoinsPerStage);
}

// A shower rests in the zone as the child leaves: nothing of it goes on over the map, neither its sound nor its
// stage, whose end would pay coins and chime there.
TEST_F(Bath, LeavingWithAShowerOnLeavesNoSoundAndNoStepBehind) {
    open("asia/bathtime");
    grab(game().pShower);
    moveBy(Point{300, 500} - game().pShower.group->position());
    child.step(30);
    ASSERT_TRUE(audio().isActive(soundmanager::pFXChannel));
    const int coins = gUsersManager->getCurrentUserCoins();
    child.lift();
    child.tapBackButton();
    child.waitForScene(kMap);
    child.run(5s);
    EXPECT_FALSE(audio().isActive(soundmanager::pFXChannel));
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins);
    EXPECT_FALSE(scenes().find(kBath));
}

}  // namespace
}  // namespace frostfin
