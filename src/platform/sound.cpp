#include "platform/sound.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <utility>
#include <vector>

#include "platform/mp3reader.h"

namespace frostfin::platform {
namespace {

// Two seconds are decoded ahead: all of a short effect, and enough music to last while a scene is built.
constexpr int kBuffersPerChannel = 8;
constexpr int kBuffersPerSecond = 4;
// Long enough for the loudspeaker to play out what it was last given.
constexpr std::chrono::milliseconds kSilenceBeforeRest{500};

/// One OpenAL source and the buffers that go round between it and the decoder.
class Channel {
public:
    Channel() {
        alGenSources(1, &pSource);
        alGenBuffers(pBuffers.size(), pBuffers.data());
        alSourcei(pSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // as recorded, not placed in a room
    }
    Channel(const Channel&) = delete;
    ~Channel() {
        alDeleteSources(1, &pSource);
        alDeleteBuffers(pBuffers.size(), pBuffers.data());
    }

    void play(const std::filesystem::path& file, int loops) {
        stop();
        pReader = Mp3Reader::open(file);
        pLoopsLeft = loops;
        feed();
    }

    void stop() {
        alSourceStop(pSource);
        alSourcei(pSource, AL_BUFFER, AL_NONE);
        pFree.assign(pBuffers.begin(), pBuffers.end());
        pReader.reset();
        pPaused = false;
    }

    void setPaused(bool paused) {
        pPaused = paused;
        if (paused)
            alSourcePause(pSource);
        else if (ask(AL_SOURCE_STATE) == AL_PAUSED)
            alSourcePlay(pSource);
    }

    /// Asked for in every frame, though it seldom changes.
    void setGain(double gain) {
        if (std::exchange(pGain, gain) != gain) alSourcef(pSource, AL_GAIN, static_cast<float>(gain));
    }

    bool isSounding() const { return ask(AL_SOURCE_STATE) == AL_PLAYING; }

    void feed() {
        if (!pReader || pPaused) return;
        // Asked first: a source that has stopped by now gives back all its buffers, so none is heard twice.
        const bool wasPlaying = isSounding();
        for (int played = ask(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(pSource, 1, &pFree.emplace_back());
        while (pReader && !pFree.empty()) queueNextPiece();
        if (!wasPlaying) alSourcePlay(pSource);
    }

private:
    int ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(pSource, property, &value);
        return value;
    }

    void queueNextPiece() {
        const int rate = pReader->sampleRate();
        std::vector<std::int16_t> samples(rate / kBuffersPerSecond * Mp3Reader::kChannels);
        const std::size_t count = decodeLooping(samples);
        if (count < samples.size()) pReader.reset();
        if (count == 0) return;
        alBufferData(pFree.back(), AL_FORMAT_STEREO16, samples.data(), count * sizeof(std::int16_t), rate);
        alSourceQueueBuffers(pSource, 1, &pFree.back());
        pFree.pop_back();
    }

    std::size_t decodeLooping(std::span<std::int16_t> samples) {
        std::size_t count = pReader->read(samples);
        while (count < samples.size() && pLoopsLeft != 0) {
            if (pLoopsLeft > 0) --pLoopsLeft;
            pReader->rewind();
            const std::size_t more = pReader->read(samples.subspan(count));
            if (more == 0) break;
            count += more;
        }
        return count;
    }

    ALuint pSource = 0;
    std::array<ALuint, kBuffersPerChannel> pBuffers{};
    std::vector<ALuint> pFree;
    std::optional<Mp3Reader> pReader;  // absent once all of the sound is queued
    int pLoopsLeft = 0;
    double pGain = 1;  // a new source's
    bool pPaused = false;
};

void releaseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

class SoundDevice final : public SoundOutput {
public:
    bool open() {
        pDevice.reset(alcOpenDevice(nullptr));
        if (pDevice) pContext.reset(alcCreateContext(pDevice.get(), nullptr));
        return pContext && alcMakeContextCurrent(pContext.get());
    }

    void play(int channel, const std::filesystem::path& file, int loops) override {
        pChannels[channel].play(file, loops);
        runMixerIfNeeded();
    }
    void stop(int channel) override { pChannels[channel].stop(); }
    void setPaused(int channel, bool paused) override { pChannels[channel].setPaused(paused); }
    void setGain(int channel, double gain) override { pChannels[channel].setGain(gain); }

    void setSuspended(bool suspended) override {
        pSuspended = suspended;
        runMixerIfNeeded();
    }

    void update() override {
        for (auto& [number, channel] : pChannels) channel.feed();
        runMixerIfNeeded();
    }

private:
    using Clock = std::chrono::steady_clock;

    /// Mixing silence would cost a still screen more than all else that it does.
    void runMixerIfNeeded() {
        if (std::ranges::any_of(pChannels, [](const auto& entry) { return entry.second.isSounding(); }))
            pRestAt = Clock::now() + kSilenceBeforeRest;
        const bool isNeeded = !pSuspended && Clock::now() < pRestAt;
        if (std::exchange(pMixing, isNeeded) == isNeeded) return;
        isNeeded ? alcDeviceResumeSOFT(pDevice.get()) : alcDevicePauseSOFT(pDevice.get());
    }

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> pDevice{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> pContext{nullptr, releaseContext};
    std::map<int, Channel> pChannels;
    Clock::time_point pRestAt = Clock::now() + kSilenceBeforeRest;
    bool pSuspended = false, pMixing = true;
};

}  // namespace

std::unique_ptr<SoundOutput> openSoundDevice() {
    auto device = std::make_unique<SoundDevice>();
    return device->open() ? std::move(device) : nullptr;
}

}  // namespace frostfin::platform
