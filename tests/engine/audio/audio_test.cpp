/*
 * Tests channels, volumes, fades and end reports of the audio player against the headless sound
 * device, whose channels show what would be heard. The fixture's play() collects each reported end
 * in ends, and the tests move time on with run() and step(). They hold the player to reporting an
 * end on a later frame, not from inside play() or stop().
 */
#include "engine/audio/audio.h"

#include "engine/enginetest.h"
#include "support/silentmp3.h"

namespace frostfin {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

struct AudioTest : EngineTest {
    AudioTest() : EngineTest("") {
        folder.write("resource/beep.mp3", silentMp3(600ms));
        beep = loadSound("beep.mp3");
    }

    int play(PlayOptions options = {}) {
        return audio().play(beep, options, owner, [this](const SoundEnd& end) { ends.push_back(end); });
    }
    // Counts from this call, not from the start of the sound, and returns 0 if an end was already
    // recorded.
    double millisUntilEnd() {
        const Millis start = now();
        EXPECT_TRUE(runUntil([&] { return !ends.empty(); }));
        return (now() - start).count();
    }

    Sound beep;
    std::vector<SoundEnd> ends;
};

TEST_F(AudioTest, CompletesOnTimeCountingLoopsButNotPauses) {
    EXPECT_NEAR(durationOf(beep).count(), 600, 0.01);
    // One loop means two passes, 1200 ms in all. 200 ms are played before the pause, so 1000 ms
    // remain after it, whatever the 5 s of pause.
    play({.channel = 3, .loops = 1});
    run(200ms);
    audio().pause(3);
    run(5s);
    EXPECT_TRUE(audio().isPaused(3) && audio().isActive(3) && headless.sound.channels[3].paused);
    audio().resume(3);
    EXPECT_NEAR(millisUntilEnd(), 1000, 1);
    // The last field tells a sound that played to its end from one that was stopped or did not
    // start.
    EXPECT_THAT(ends, ElementsAre(FieldsAre(beep, 3, true)));
    EXPECT_FALSE(audio().isActive(3) || headless.sound.channels[3].paused);
}

TEST_F(AudioTest, AStoppedSoundReportsLaterAndAsItselfThoughItsChannelPlaysAnother) {
    play({.channel = 1, .loops = kForever});
    run(3s);
    const Sound other = loadSound("beep.mp3");
    // A busy channel refuses with 0 and keeps its sound.
    EXPECT_EQ(audio().play(other, {.channel = 1}), 0);
    audio().stop(1);
    EXPECT_TRUE(headless.sound.channels[1].file.empty());
    // The channel is free at once after the stop, though the report is still due. That report must
    // name the old sound, not the one now playing.
    EXPECT_EQ(audio().play(other, {.channel = 1}), 1);
    EXPECT_TRUE(ends.empty());
    step();
    EXPECT_THAT(ends, ElementsAre(FieldsAre(beep, 1, false)));
    EXPECT_EQ(audio().soundOn(1), other);
}

TEST_F(AudioTest, ACompletionMayEndOwnersAndStartTheNextSound) {
    auto scene = std::make_unique<Owner>();
    audio().play(beep, {.channel = 1}, *scene, [&](const SoundEnd&) {
        // This owner also holds the sound on channel 2, which is due at the same moment. Its
        // listener must stay silent from here on.
        scene.reset();
        EXPECT_EQ(play({.channel = 1}), 1);
    });
    audio().play(beep, {.channel = 2}, *scene, [](const SoundEnd&) { ADD_FAILURE() << "its owner is gone"; });
    // 600 ms for the first sound and 600 ms for the one started in its callback, on the channel it
    // has just left.
    EXPECT_NEAR(millisUntilEnd(), 1200, 1);
}

TEST_F(AudioTest, TheFreePickSkipsReservedAndBusyChannelsAndPlaysAtFullVolume) {
    audio().reserve(1);
    play({.channel = 2});
    audio().setVolume(3, 0);
    // Channel 1 is reserved and 2 is busy, so 3 is next. Its volume of 0 must not carry over to a
    // freely picked sound.
    EXPECT_EQ(play(), 3);
    EXPECT_EQ(headless.sound.channels[3].gain, 1);
    for (int channel = 4; channel <= Audio::kChannels; ++channel) EXPECT_EQ(play(), channel);
    // By now the free pick has nothing left, and the other two numbers lie outside the channels.
    for (const int channel : {0, -1, Audio::kChannels + 1}) EXPECT_EQ(play({.channel = channel}), 0);
}

TEST_F(AudioTest, FadesShapeTheGainAndAFadeOutStopsOnlyItsOwnSound) {
    // A reference, so each check below reads the gain of that moment.
    const double& gain = headless.sound.channels[1].gain;
    audio().setVolume(1, 0.8);
    play({.channel = 1, .loops = kForever, .fadeIn = 400ms});
    EXPECT_EQ(gain, 0);
    run(200ms);
    EXPECT_NEAR(gain, 0.4, 1e-6);
    audio().fade(1, 0.4, 400ms);
    run(200ms);
    // The fade moves the volume from 0.8, not from the gain of 0.4 heard when it began. Halfway to
    // 0.4 it is 0.6, and the fade-in is complete.
    EXPECT_NEAR(gain, 0.6, 1e-6);
    audio().fadeOut(1, 400ms);
    run(200ms);
    // Two fades multiply: the volume has reached 0.4 and the fade-out stands at one half, giving
    // 0.2.
    EXPECT_NEAR(gain, 0.2, 1e-6);
    run(300ms);
    EXPECT_THAT(ends, ElementsAre(FieldsAre(beep, 1, false)));

    play({.channel = 1});
    audio().fadeOut(1, 100ms);
    // Stopping must drop the pending fade-out, or it would silence the next sound on this channel
    // after 100 ms.
    audio().stop(1);
    play({.channel = 1});
    run(300ms);
    EXPECT_TRUE(audio().isPlaying(1));
    EXPECT_NEAR(gain, 0.4, 1e-6);
}

TEST_F(AudioTest, AMissingEmptyOrCorruptFileIsReportedAndPlaysNothing) {
    folder.write("resource/empty.mp3", "");
    folder.write("resource/text.mp3", std::string(5000, 'x'));
    // The fault appears on playing, and an empty file counts as corrupt, not as missing.
    for (const char* file : {"none.mp3", "empty.mp3", "text.mp3"}) EXPECT_EQ(audio().play(loadSound(file)), 0);
    faults.expect(Fault::Kind::missingFile, "none.mp3");
    faults.expect(Fault::Kind::corruptFile, "empty.mp3");
    faults.expect(Fault::Kind::corruptFile, "text.mp3");
}

// Game flow hangs on completions, so a sound that cannot start must not leave it waiting.
TEST_F(AudioTest, ASoundThatCannotStartStillEndsForWhoeverWaitsForIt) {
    // Keeps channel 1 busy, so that the beep in the loop below is refused for that reason and the
    // other sound for its missing file.
    play({.channel = 1});
    const Sound missing = loadSound("none.mp3");
    faults.expect(Fault::Kind::missingFile, "none.mp3");
    for (const auto& [sound, channel] : {std::pair{missing, 0}, std::pair{beep, 1}})
        EXPECT_EQ(audio().play(sound, {.channel = channel}, owner, [&](const SoundEnd& end) { ends.push_back(end); }),
                  0);
    EXPECT_TRUE(ends.empty());
    step();
    // Both ends carry channel 0, as neither sound got one, and come in the order of the requests.
    EXPECT_THAT(ends, ElementsAre(FieldsAre(missing, 0, false), FieldsAre(beep, 0, false)));
}

}  // namespace
}  // namespace frostfin
