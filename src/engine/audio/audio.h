// Numbered sound channels with volumes, loops, pauses and fades.
// They keep time by the engine's clock, so completions come on time with or without a sound device.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/owner.h"
#include "platform/files.h"
#include "platform/sound.h"

namespace frostfin {

struct SoundFile;
/// A loaded sound. Each load is a sound of its own, also of the same file; a null one plays nothing.
using Sound = std::shared_ptr<const SoundFile>;

/// Cheap: the file is decoded when first played. Null, and reported, when it is missing or corrupt.
Sound loadSound(const std::string& file, Directory directory = Directory::resource);
Millis durationOf(const Sound& sound);
const std::string& fileOf(const Sound& sound);

struct PlayOptions {
    int channel = 0;  // 0 picks a free one, and sets its volume to 1
    int loops = 0;    // n plays n + 1 times; kForever repeats
    Millis fadeIn{};
};

struct SoundEnd {
    Sound sound;
    int channel = 0;
    bool completed = false;  // false when it was stopped
};

class Audio {
public:
    static constexpr int kChannels = 32;  // numbered from 1

    explicit Audio(platform::SoundOutput& output);
    ~Audio();

    /// Moves the fades on, ends the sounds whose time is up, and delivers the completions.
    void step();

    /// Returns the channel, or 0 when nothing was started: no sound, no free channel, or the channel is active.
    int play(const Sound& sound, PlayOptions options = {});
    /// `onEnd` comes as a queued event in a later step, also after a stop, and also, as not completed, when nothing
    /// could be started: a missing file, or no channel.
    int play(const Sound& sound, PlayOptions options, const Owner& owner, std::function<void(const SoundEnd&)> onEnd);

    void stop(int channel);
    void stopAll();
    void pause(int channel);
    void resume(int channel);
    void setVolume(int channel, double volume);
    double volume(int channel) const;
    void fade(int channel, double toVolume, Millis time);
    /// Fades to silence, then stops. The channel keeps its volume for the next sound.
    void fadeOut(int channel, Millis time);
    /// The free-channel pick leaves this channel alone.
    void reserve(int channel);

    /// Playing or paused.
    bool isActive(int channel) const;
    bool isPlaying(int channel) const;
    bool isPaused(int channel) const;
    Sound soundOn(int channel) const;

    /// Every sound that starts, with its channel.
    Signal<void(const Sound&, int)> started;

private:
    struct Channel;
    struct Completion;

    Channel* find(int number);
    const Channel* find(int number) const;
    Channel* pickFreeChannel();
    int start(const Sound& sound, PlayOptions options, std::unique_ptr<Completion> completion);
    void finish(Channel& channel, bool completed);
    void applyGain(const Channel& channel);
    void deliverCompletions();

    platform::SoundOutput& pOutput;
    std::vector<Channel> pChannels;
    std::vector<std::unique_ptr<Completion>> pCompletions;
};

Audio& audio();

}  // namespace frostfin
