/*
 * Drives elastic, spring and speech buttons with simulated touches on a bare app. The fixture
 * writes the picture and the sounds before it starts the app, and each test then makes its button
 * at one fixed place. Outcomes are read after counted steps or spans of time, from the action
 * counter, the button's look or the list of played sounds.
 */
#include "core/apptest.h"
#include "core/libs/elasticbutton.h"
#include "core/libs/pressandspring.h"
#include "core/libs/speechbutton.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

using namespace testing;

constexpr Point kPlace{600, 400};

struct ButtonsTest : BareAppTest {
    ButtonsTest() {
        writePicture("button.png");
        for (const char* line : {"a", "b", "c"}) writeSound(fmt::format("speech/en/{}.mp3", line));
        start();
    }

    Ref<ElasticButtonObject> elasticButton() {
        const auto button = newElasticButton({}, "button.png", {}, [this] { ++actions; });
        button->setPosition(kPlace);
        return button;
    }

    Ref<SpeechButtonObject> speechButton() {
        const auto button = newSpeechButton({}, {{"button.png"}, {"button.png"}, "speech/", {"a.mp3", "b.mp3"}});
        button->setPosition(kPlace);
        return button;
    }

    int actions = 0;
};

TEST_F(ButtonsTest, AnElasticButtonActsASecondAfterItsReleaseWhereverThatIs) {
    const auto button = elasticButton();
    press(kPlace);
    EXPECT_EQ((Point{button->xScale, button->yScale}), (Point{0.8, 0.7}));
    // The finger leaves the button before it lifts, so the release counts wherever it happens.
    moveTo({10, 700});
    lift();
    EXPECT_EQ(timesPlayed("tap.mp3"), 1);
    // After 29 steps the action is still outstanding; the 30th brings it.
    step(29);
    EXPECT_EQ(actions, 0);
    step();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button->yScale, 1);
}

TEST_F(ButtonsTest, ANewPressOrARemovalCancelsTheAction) {
    const auto button = elasticButton();
    tap(kPlace);
    // This press comes before the first tap's action is due and is held for two seconds, so the
    // first action must be gone. Its own release would start another, which the removal then
    // cancels.
    press(kPlace);
    run(2s);
    lift();
    button->removeSelf();
    run(2s);
    EXPECT_EQ(actions, 0);
}

TEST_F(ButtonsTest, OnlyAnAcceptedPressLeadsToAnAction) {
    bool enabled = false;
    pressAndSpring(newCircle({}, kPlace, 50), {.isEnabled = [&] { return enabled; }, .action = [this] { ++actions; }});
    tap(kPlace);
    enabled = true;
    // This touch starts off the button and only ends on it, so it is no press even though the
    // button is enabled by now.
    drag({10, 700}, kPlace);
    run(1s);
    EXPECT_EQ(actions, 0);
    tap(kPlace);
    step();
    EXPECT_EQ(actions, 1);
}

TEST_F(ButtonsTest, ASpeechButtonReadsItsFilesInOrderAndATapStartsOver) {
    const auto button = speechButton();
    tap(kPlace);
    run(200ms);
    // The second tap comes 200 ms into the first file and starts the list again, which is why
    // a.mp3 appears twice below and b.mp3 once.
    tap(kPlace);
    run(750ms);
    EXPECT_TRUE(button->pPlaying->isVisible && !button->pPaused->isVisible);
    run(500ms);
    EXPECT_TRUE(button->pPaused->isVisible && !button->pPlaying->isVisible);

    button->changeAudioFile("speech/", "c.mp3");
    button->playSpeech();
    run(2s);
    EXPECT_THAT(playedSounds, ElementsAre("speech/en/a.mp3", "speech/en/a.mp3", "speech/en/b.mp3", "speech/en/c.mp3"));
}

TEST_F(ButtonsTest, AnotherVoiceReturnsASpeechButtonToIdle) {
    const auto button = speechButton();
    // With 0 ms the other voice comes directly after the start, with 200 ms in the middle of the
    // first file.
    for (const Millis interruptedAfter : {0ms, 200ms}) {
        button->playSpeech();
        run(interruptedAfter);
        gSoundManager->directPlayVoiceOff("c.mp3", "speech/");
        run(2s);
        EXPECT_TRUE(button->pPaused->isVisible);
    }
    EXPECT_EQ(timesPlayed("b.mp3"), 0);
}

}  // namespace
}  // namespace frostfin
