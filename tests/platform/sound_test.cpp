/*
 * Plays generated tones through the real sound device and measures what comes out. OpenAL is told
 * to write a wave file instead of using a sound card, and a child process does the playing in real
 * time. The parent then reads the samples and works out how long, or how loudly, each side
 * sounded. Sounds that must be told apart are put on different sides or given different levels.
 */
#include "platform/sound.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "platform/mp3reader.h"
#include "support/scopedvariable.h"
#include "support/temporaryfolder.h"

namespace frostfin::platform {
namespace {

using namespace std::chrono_literals;

// Used for the tones and for the recording alike, so sample counts turn straight into seconds.
constexpr int kRate = 44100;

/// The sound library reads its settings once in a process, so each test opens the device in a child process.
struct SoundDeviceDeathTest : testing::Test {
    // The sides are sox's remix list: "1 0" puts the tone on the left and silence on the right, "0
    // 1" the reverse. Plain stereo keeps lame from coding the two sides jointly.
    std::filesystem::path makeTone(const std::string& name, double seconds, const std::string& sides,
                                   double volume = 0.5, int hertz = 440) {
        const auto file = folder.path() / name;
        const auto command = fmt::format(
            "sox -n -r {} -b 16 -t wav - synth {} sine {} vol {} remix {} 2>/dev/null |"
            "lame --quiet -m s - '{}'",
            kRate, seconds, hertz, volume, sides, file.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return file;
    }

    // The settings and the variable have to be in place before the child starts, as it inherits
    // them. The result of the work travels back as the exit code, since nothing that the child
    // changes in memory reaches the parent.
    void inChild(const std::string& settings, const std::function<bool()>& work) {
        folder.write("openal.conf", settings);
        const ScopedVariable file("ALSOFT_CONF", folder.path() / "openal.conf");
        EXPECT_EXIT(std::_Exit(work() ? 0 : 1), testing::ExitedWithCode(0), "");
    }

    /// What the device put out while `work` ran, as left and right samples in turn.
    std::vector<std::int16_t> record(const std::function<void(SoundOutput&)>& work) {
        const auto wave = folder.roots().temporary / "out.wav";
        Files files(folder.roots());
        files.write("out.wav", "", Directory::temporary);
        files.settle();  // before the child writes there
        inChild(fmt::format("drivers=wave\nfrequency={}\nchannels=stereo\nsample-type=int16\n[wave]\nfile={}\n", kRate,
                            wave.string()),
                [&] {
                    const auto device = openSoundDevice();
                    if (device) work(*device);
                    return device != nullptr;
                });
        const std::string bytes = files.read("out.wav", Directory::temporary).value_or("");
        // Skips the four letters of the chunk's name and the four bytes of its length, to reach
        // the first sample.
        const std::string data = bytes.substr(bytes.find("data") + 8);
        std::vector<std::int16_t> samples(data.size() / 2);
        std::memcpy(samples.data(), data.data(), samples.size() * 2);
        return samples;
    }

    TemporaryFolder folder;
};

// Sleeps and updates in turn, because the device needs regular updates to go on with long sounds.
// 200 ms make four rounds.
void keepFeeding(SoundOutput& device, std::chrono::milliseconds time) {
    for (auto fed = 0ms; fed < time; fed += 50ms) {
        std::this_thread::sleep_for(50ms);
        device.update();
    }
}

/// For how long one side's tone reached the level, as a part of full scale.
double secondsAbove(const std::vector<std::int16_t>& samples, int side, double level) {
    // Windows of 10 ms, or 441 samples a side. A 440 Hz tone completes over four waves in that
    // time, so a full window of it is sure to hold a peak.
    constexpr std::size_t kWindow = kRate / 100;
    int loudWindows = 0;
    for (std::size_t start = 0; (start + kWindow) * 2 <= samples.size(); start += kWindow) {
        int peak = 0;
        for (std::size_t at = start; at < start + kWindow; ++at) peak = std::max<int>(peak, samples[at * 2 + side]);
        loudWindows += peak > level * 32768;
    }
    return loudWindows / 100.0;
}

TEST_F(SoundDeviceDeathTest, LongAndLoopedSoundsComeOutWholeAtTheirGainAndStoppedOnesDoNot) {
    const auto music = makeTone("music.mp3", 2.4, "1 0"), beep = makeTone("beep.mp3", 0.3, "0 1");
    EXPECT_NEAR(Mp3Reader::open(music)->seconds(), 2.4, 0.001);

    const auto samples = record([&](SoundOutput& device) {
        // The third argument is the number of repeats: 0 plays once, 2 plays three times, and -1
        // goes on until stopped.
        device.play(1, music, 0);
        device.setGain(2, 0.5);
        device.play(2, beep, 2);
        device.setGain(3, 0);
        device.play(3, beep, -1);
        keepFeeding(device, 200ms);
        device.stop(3);
        device.setPaused(1, true);
        keepFeeding(device, 200ms);
        // Raising the gain of a stopped sound must not bring it back; it would show on the right
        // at about 0.5.
        device.setGain(3, 1);
        device.setPaused(1, false);
        keepFeeding(device, 2700ms);
    });

    EXPECT_NEAR(secondsAbove(samples, 0, 0.4), 2.4, 0.06);
    // Three rounds of 0.3 seconds make 0.9. At half gain the tone of 0.5 peaks near 0.25, over the
    // 0.2 asked for here and under the 0.35 below.
    EXPECT_NEAR(secondsAbove(samples, 1, 0.2), 0.9, 0.06);
    EXPECT_EQ(secondsAbove(samples, 1, 0.35), 0);
    const auto isLoud = [](int sample) { return sample > 0.4 * 32768; };
    // Counts from the first loud sample to just past the last, both sides included, hence the
    // division by two. Music of 2.4 seconds with a pause of 0.2 spans about 2.6.
    const auto span =
        std::find_if(samples.rbegin(), samples.rend(), isLoud).base() - std::ranges::find_if(samples, isLoud);
    EXPECT_GT(span / 2.0 / kRate, 2.5) << "the pause holds the music up";
}

TEST_F(SoundDeviceDeathTest, TheMixerRestsInSilenceAndWakesForASoundUnlessSuspended) {
    const auto beep = makeTone("beep.mp3", 0.3, "1 0"), unheard = makeTone("unheard.mp3", 0.3, "0 1");

    const auto samples = record([&](SoundOutput& device) {
        keepFeeding(device, 1500ms);
        device.play(1, beep, 0);
        keepFeeding(device, 1500ms);
        device.setSuspended(true);
        // Started while suspended, and on the other side, so that any leak would show on the
        // right.
        device.play(2, unheard, 0);
        keepFeeding(device, 200ms);
    });

    EXPECT_NEAR(secondsAbove(samples, 0, 0.4), 0.3, 0.06);
    EXPECT_EQ(secondsAbove(samples, 1, 0.1), 0);
    // Feeding takes at least 3.2 seconds, so a shorter recording shows that the mixer stood still
    // in between.
    EXPECT_LT(samples.size() / 2.0 / kRate, 2.4) << "nothing is put out at rest";
}

/// The loudest sample of one side between two moments, as a part of full scale.
double peakBetween(const std::vector<std::int16_t>& samples, int side, double from, double to) {
    int peak = 0;
    // Also stops at the end of the recording, in case it is shorter than the span asked for.
    for (auto at = static_cast<std::size_t>(from * kRate); at < to * kRate && at * 2 < samples.size(); ++at)
        peak = std::max(peak, std::abs(static_cast<int>(samples[at * 2 + side])));
    return peak / 32768.0;
}

TEST_F(SoundDeviceDeathTest, LoudSoundsTogetherAreTurnedDownInsteadOfClippedAndComeBackAfter) {
    // Three tones of 0.6 could add up to 1.8 times full scale, and their different pitches keep
    // them from cancelling out.
    const auto alone = makeTone("alone.mp3", 2.5, "1 0", 0.6, 440);
    const auto second = makeTone("second.mp3", 0.5, "1 0", 0.6, 550),
               third = makeTone("third.mp3", 0.5, "1 0", 0.6, 660);

    const auto samples = record([&](SoundOutput& device) {
        device.play(1, alone, 0);
        keepFeeding(device, 500ms);
        device.play(2, second, 0);
        device.play(3, third, 0);
        keepFeeding(device, 2500ms);
    });

    // The two extra tones sound from about 0.5 to 1.0 seconds, so this span takes in both their
    // start and their end.
    const double together = peakBetween(samples, 0, 0.4, 1.2);
    EXPECT_LE(together, 0.951) << "three tones of 0.6 at once";
    // More than one tone reaches alone, so the others were not simply dropped.
    EXPECT_GT(together, 0.7);
    EXPECT_NEAR(peakBetween(samples, 0, 1.5, 2.3), 0.6, 0.03) << "alone again, it is as loud as it was made";
}

TEST_F(SoundDeviceDeathTest, ThereIsNoneWithoutASoundCard) {
    // No file is named for the wave driver to write to, so no device can be opened.
    inChild("drivers=wave\n", [] { return openSoundDevice() == nullptr; });
}

}  // namespace
}  // namespace frostfin::platform
