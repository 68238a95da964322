/*
 * Plays the garden's jobs by dragging its tools as a child would: the shovel to the markers, the
 * seeds to the holes, the can to the plants. Tests of a later job open the scene at that job and
 * wait for its state before touching anything. The rest leave or restart in the middle of a job
 * and check that neither sound nor progress is carried over.
 */
#include "specialgames/gardengrowing/gardengrowing.h"

#include "core/gametest.h"

namespace frostfin {
namespace {

using State = gardengrowing::State;
const std::string kGarden = "specialgames.gardengrowing.gardengrowing", kMap = "scenes.mainmenu";

class Garden : public GameTest {
protected:
    gardengrowing& game() { return child.game<gardengrowing>(); }
    // The state alone is not enough: another 800ms pass, so that a test starts on a settled scene.
    void waitFor(State job) {
        child.waitFor([&] { return game().pState == job; }, "the job");
        child.run(800ms);
    }
    void openAtSowing() {
        open("garden.sowing");
        waitFor(State::SEEDS);
    }
    void openAtWatering() {
        open("garden.watering");
        waitFor(State::WATER);
    }
};

TEST_F(Garden, TheShovelDigsTheLeftOfTwoMarkersAndNoHoleTwice) {
    open("europe/plantvegetables");
    const auto& holes = game().holes;
    // Taken now, because digging a hole removes its marker and the second drag still needs the
    // place.
    const Point second = Child::centreOf(holes[1].dot), third = Child::centreOf(holes[2].dot);
    // Halfway between two markers the distances are equal, and the left one has to win.
    child.drag(Child::centreOf(game().pShovel.figure), (second + third) / 2);
    child.run(3s);
    EXPECT_EQ(holes[1].image->xScale, 1);
    EXPECT_TRUE(holes[2].dot);

    child.drag(Child::centreOf(game().pShovel.figure), second);
    child.run(400ms);
    EXPECT_EQ(game().pShovel.figure->position(), game().pShovel.drag->home);
    EXPECT_EQ(std::ranges::count(holes, true, &gardengrowing::Hole::pFinished), 1);
}

TEST_F(Garden, AHoleKeepsItsFirstSeeds) {
    openAtSowing();
    const auto& hole = game().holes[0];
    child.drag(game().pEnvelopes[1], hole.image);
    // Dropped on the same hole straight after the first envelope, and must change nothing.
    child.drag(game().pEnvelopes[2], hole.image);
    child.run(3s);
    EXPECT_EQ(hole.pSeedsType, "lettuce");
    EXPECT_EQ(game().pState, State::SEEDS);
}

TEST_F(Garden, FollowingTheHintWatersTheFirstPlantWhereverTheCanIsHeld) {
    // The two grips lie 160 apart across the can, so watering that depended on where it is held
    // would miss with one of them.
    for (const Point grip : {Point{-80, -45}, Point{80, 45}}) {
        openAtWatering();
        const Ref<DisplayObject> finger = game().pHint->children().at(0);
        Point hintEnd = finger->localToContent({});
        // The hint moves to the left, so the leftmost point its finger reaches in three seconds is
        // where it tells the child to go.
        for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame, child.step())
            if (const Point tip = finger->parent()->localToContent(finger->position()); tip.x < hintEnd.x)
                hintEnd = tip;

        child.press(game().pCan.group->localToContent(grip));
        child.slideTo(hintEnd);
        child.run(2s);
        child.lift();
        EXPECT_TRUE(game().holes[0].pPlant.pAllGrownUp) << grip.x;
        EXPECT_FALSE(game().holes[2].pPlant.pAllGrownUp);
    }
}

TEST_F(Garden, LeavingWithTheCanInHandStopsTheWaterAndTheVoice) {
    openAtWatering();
    child.press(game().pCan.group->localToContent({}));
    child.run(300ms);
    const Sound voice = audio().soundOn(soundmanager::pVoiceOffChannel);
    ASSERT_TRUE(voice);
    ASSERT_TRUE(audio().isPlaying(soundmanager::pFXChannel));

    goToMap(child);
    EXPECT_FALSE(audio().isActive(soundmanager::pFXChannel));
    // Compares the sound, not the channel's activity, as another voice may speak there by now.
    EXPECT_NE(audio().soundOn(soundmanager::pVoiceOffChannel), voice);
    EXPECT_FALSE(scenes().find(kGarden));
}

TEST_F(Garden, LeavingCutsTheRattleOfTheSeedsShort) {
    openAtSowing();
    // Zero means not heard yet. Declared before the listener, whose callback writes to it, so that
    // it is destroyed after it.
    int channel = 0;
    Owner listener;
    listener.listen(audio().started, [&](const Sound& sound, int on) {
        if (fileOf(sound).ends_with("seed.mp3")) channel = on;
    });
    child.drag(game().pEnvelopes[0], game().holes[0].image);
    child.waitFor([&] { return channel != 0; }, "the seeds to fall");
    const Sound rattle = audio().soundOn(channel);
    child.tapBackButton();
    // Checked as soon as the map is current, since later the rattle might have run out by itself.
    child.waitFor([] { return scenes().currentName() == kMap; }, "the map");
    EXPECT_NE(audio().soundOn(channel), rattle);
}

TEST_F(Garden, EachRestartBeginsAfreshAndBackStillLeadsToTheMap) {
    open("europe/plantvegetables");
    // Two rounds, so that a restart from a restarted game is covered before the way back is tried.
    for (int restart = 0; restart < 2; ++restart) {
        child.drag(game().pShovel.figure, game().holes[0].dot);
        ASSERT_FALSE(game().holes[0].dot);
        game().startGame();
        child.waitForScene(kGarden);
        ASSERT_TRUE(game().holes[0].dot);
    }
    child.tapBackButton();
    child.waitForScene(kMap);
}

}  // namespace
}  // namespace frostfin
