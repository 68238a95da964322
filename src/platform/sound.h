// The device's loudspeaker, as numbered channels that each play one MP3 file.
// It only makes the noise: the engine keeps the time and decides when a sound is over.
#pragma once

#include <filesystem>
#include <memory>

namespace frostfin::platform {

/// Silent unless a side overrides it.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Takes the place of what the channel played. `loops` more times after the first, or without end when negative.
    virtual void play(int /*channel*/, const std::filesystem::path& /*file*/, int /*loops*/) {}
    virtual void stop(int /*channel*/) {}
    virtual void setPaused(int /*channel*/, bool /*paused*/) {}
    /// From 0 to 1. It stays with the channel from one sound to the next.
    virtual void setGain(int /*channel*/, double /*gain*/) {}
    /// Holds all channels where they are while the app is minimised.
    virtual void setSuspended(bool /*suspended*/) {}
    /// Feeds the long files, which are decoded as they play. Called once a frame.
    virtual void update() {}
};

/// The system's default sound device. Null when there is none.
std::unique_ptr<SoundOutput> openSoundDevice();

}  // namespace frostfin::platform
