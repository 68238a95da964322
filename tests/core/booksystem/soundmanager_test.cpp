/*
 * Checks the sound manager's rules for music, voices, effects and disposal against the audio
 * channels. Two short voices, "one" and "two", are written to disk and preloaded before each test.
 * A listener notes how a sound finished, so `events` shows what was announced, while `timesPlayed`
 * and `playedSounds` show what really started.
 */
#include "core/booksystem/soundmanager.h"

#include "core/apptest.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/config.h"

namespace frostfin {
namespace {

using namespace testing;

constexpr int kMusic = soundmanager::pMusicChannel, kVoice = soundmanager::pVoiceOffChannel;

struct SoundManagerTest : BareAppTest {
    SoundManagerTest() {
        start();
        for (const std::string id : {"one", "two"}) {
            // The file has to exist before it is preloaded, and it lies in the speech folder so
            // that direct voices can find it by name too.
            writeSound("resource/speech/en/" + id + ".mp3");
            gSoundManager->preload(id, "resource/speech/en/" + id + ".mp3", Directory::resource);
        }
        owner.listen(gSoundManager->soundManager, [this](const SoundManagerEvent& event) {
            const std::string name = std::filesystem::path(fileOf(event.handler)).stem();
            events.push_back(name + (event.completed ? " ended" : " stopped"));
        });
    }

    std::vector<std::string> events;
};

TEST_F(SoundManagerTest, MusicRestartsUnlessItIsTheOnePlaying) {
    playMainMusic("maintheme");
    EXPECT_EQ(audio().volume(kMusic), 1);
    run(2s);
    playMainMusic("maintheme");
    EXPECT_EQ(timesPlayed("menu"), 1);
    EXPECT_EQ(audio().volume(kMusic), 0.8);

    // Paused music does not count as playing, so asking for the same piece starts it afresh and
    // the count becomes 2. An unknown name stops the music instead of leaving the old piece
    // running.
    gSoundManager->pauseMusic();
    playMainMusic("maintheme");
    EXPECT_EQ(timesPlayed("menu"), 2);
    playMainMusic("unknown");
    EXPECT_FALSE(audio().isActive(kMusic));
}

TEST_F(SoundManagerTest, SilencedMusicWaitsUntilItsOptionIsOnAgain) {
    gConfig->setMusicOn(false);
    // With the option off the music still takes its channel, but paused, and resuming cannot wake
    // it. Turning the option on is not enough either: it takes another resume.
    playMainMusic("maintheme");
    gSoundManager->resumeMusic();
    EXPECT_TRUE(audio().isPaused(kMusic));
    gConfig->setMusicOn(true);
    gSoundManager->resumeMusic();
    EXPECT_TRUE(audio().isPlaying(kMusic));
}

TEST_F(SoundManagerTest, OnlyDirectVoicesIgnoreTheVoiceOption) {
    gConfig->setVoiceOn(false);
    // With voices off a sequence does not start at all, whereas a single voice takes the channel
    // and stays paused even when resumed. The direct voice ignores the option and pushes it out,
    // hence "one stopped" before "two ended".
    gSoundManager->playVoiceOffSequence({"one"});
    EXPECT_FALSE(audio().isActive(kVoice));
    gSoundManager->playVoiceOff("one");
    gSoundManager->resumeVoiceOff();
    run(1s);
    EXPECT_TRUE(audio().isPaused(kVoice));
    gSoundManager->directPlayVoiceOff("two.mp3");
    run(1s);
    EXPECT_THAT(events, ElementsAre("one stopped", "two ended"));
}

TEST_F(SoundManagerTest, AVoiceIsInterruptedOnlyByForce) {
    gSoundManager->playVoiceOff("one");
    gSoundManager->playVoiceOff("two");
    // The last argument forbids interrupting, so the call returns false and "one" plays on. The
    // default does interrupt.
    EXPECT_FALSE(gSoundManager->directPlayVoiceOff("two.mp3", soundmanager::kSpeechFolder, false));
    EXPECT_EQ(timesPlayed("two"), 0);

    EXPECT_TRUE(gSoundManager->directPlayVoiceOff("two.mp3"));
    // A direct voice is loaded just for this playing. The weak pointer shows that its sound is
    // released once it has ended.
    const std::weak_ptr<const SoundFile> loaded = audio().soundOn(kVoice);
    run(1s);
    EXPECT_THAT(events, ElementsAre("one stopped", "two ended"));
    EXPECT_TRUE(loaded.expired());
}

TEST_F(SoundManagerTest, AMissingDirectVoiceSaysThatNoEventWillCome) {
    // False tells the caller not to wait for an event, as there will be none for a file that is
    // missing.
    EXPECT_FALSE(gSoundManager->directPlayVoiceOff("one.mp3", soundmanager::kSpeechFolder, true, "de"));
    run(1s);
    EXPECT_THAT(events, IsEmpty());
    faults.expect(Fault::Kind::missingFile, "resource/speech/de/one.mp3");
}

TEST_F(SoundManagerTest, ASequenceRunsUnannouncedUntilItIsStopped) {
    gSoundManager->playVoiceOffSequence({"one", "two", "one"});
    // After 700 ms the first voice is over and the second is playing. Stopping must also cancel
    // the third, and none of them raises an event.
    run(700ms);
    gSoundManager->stopVoiceOff();
    run(2s);
    EXPECT_THAT(playedSounds, ElementsAre(EndsWith("one.mp3"), EndsWith("two.mp3")));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SoundManagerTest, EffectsOverlapUnlessExclusive) {
    for (int i = 0; i < 2; ++i) {
        gSoundManager->playFX("one");
        // The last argument makes "two" exclusive: while it plays, a second request is dropped.
        // "one" overlaps with itself, and the ambience channel is left free.
        gSoundManager->playFX("two", 0, true);
    }
    EXPECT_EQ(timesPlayed("one"), 2);
    EXPECT_EQ(timesPlayed("two"), 1);
    EXPECT_EQ(audio().soundOn(soundmanager::pFXChannel), gSoundManager->getHandlerById("two"));
    EXPECT_FALSE(audio().isActive(soundmanager::pAmbienceChannel));
    run(1s);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SoundManagerTest, DisposeSparesWhatIsKept) {
    // The last argument marks the sound as kept. It shares its file with "one", but disposal goes
    // by id, so "one" is unloaded even while it plays as ambience.
    gSoundManager->preload("kept", "resource/speech/en/one.mp3", Directory::resource, true);
    gSoundManager->playAmbience("one");
    gSoundManager->dispose();
    EXPECT_FALSE(audio().isActive(soundmanager::pAmbienceChannel));
    EXPECT_THAT(gSoundManager->getLoadedSounds(), ElementsAre("kept"));
}

}  // namespace
}  // namespace frostfin
