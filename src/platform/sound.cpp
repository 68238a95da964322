#include "platform/sound.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <span>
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
// The rate that the music and effects are made at, so that they are mixed without being resampled.
constexpr int kMixRate = 44100;
// How loud the mix may get. The margin is for the resampler, which can overshoot a little between the samples of
// a voice recorded at a lower rate.
constexpr double kMixCeiling = 0.95;
// The sound library moves a playing sound to a new gain over one block of its mixing, which is this long at most,
// while a sound it starts comes in at its gain at once.
constexpr double kGainChangeSeconds = 2048.0 / kMixRate;

/// The loudest sample of a piece, as a part of full scale.
double peakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak / 32768.0;
}

/// One OpenAL source and the buffers that go round between it and the decoder.
/// A decoded piece is heard only once it is queued, so the mix can make room for it first.
class Channel {
public:
    Channel() {
        alGenSources(1, &pSource);
        alGenBuffers(pBuffers.size(), pBuffers.data());
        alSourcei(pSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // as recorded, not placed in a room
        pFree.assign(pBuffers.begin(), pBuffers.end());
    }
    Channel(const Channel&) = delete;
    ~Channel() {
        alDeleteSources(1, &pSource);
        alDeleteBuffers(pBuffers.size(), pBuffers.data());
    }

    /// Decodes the start of the file, to be heard from `start`.
    void load(const std::filesystem::path& file, int loops) {
        stop();
        pReader = Mp3Reader::open(file);
        pLoopsLeft = loops;
        pIsStarting = true;
        decodeAhead();
    }

    /// Makes the sound that was loaded come in at `from` of its level and rise to all of it over `seconds`.
    void fadeIn(double from, double seconds) {
        if (!pIsStarting || pDecoded.empty()) return;
        const auto frames =
            std::min(pOpening.size() / Mp3Reader::kChannels, static_cast<std::size_t>(seconds * pOpeningRate));
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const double level = from + (1 - from) * static_cast<double>(frame) / static_cast<double>(frames);
            for (int side = 0; side < Mp3Reader::kChannels; ++side) {
                std::int16_t& sample = pOpening[frame * Mp3Reader::kChannels + side];
                sample = static_cast<std::int16_t>(sample * level);
            }
        }
        upload(pDecoded.front().buffer, pOpening, pOpeningRate);
    }

    void stop() {
        alSourceStop(pSource);
        alSourcei(pSource, AL_BUFFER, AL_NONE);
        pFree.assign(pBuffers.begin(), pBuffers.end());
        pQueued.clear();
        pDecoded.clear();
        pReader.reset();
        pWasSounding = pPaused = false;
    }

    void pause() {
        pPaused = true;
        alSourcePause(pSource);
    }
    /// Heard again from `start`.
    void unpause() { pPaused = false; }

    double gain() const { return pGain; }
    void setGain(double gain) {
        pGain = gain;
        alSourcef(pSource, AL_GAIN, static_cast<float>(gain));
    }

    /// How loud it can get in the mix at that gain, until more of it is decoded.
    double loudness(double gain) const {
        if (pPaused) return 0;
        double peak = 0;
        for (const double piece : pQueued) peak = std::max(peak, piece);
        for (const auto& piece : pDecoded) peak = std::max(peak, piece.peak);
        return gain * peak;
    }
    double loudness() const { return loudness(pGain); }

    bool isSounding() const { return !pQueued.empty() && ask(AL_SOURCE_STATE) == AL_PLAYING; }

    /// Takes back the buffers that have been played, and decodes into them.
    void decodeAhead() {
        if (pPaused || (pQueued.empty() && !pReader)) return;
        // Asked first: a source that has stopped by now gives back all its buffers, so none is heard twice.
        pWasSounding = isSounding();
        for (int played = ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(pSource, 1, &pFree.emplace_back());
            pQueued.pop_front();
        }
        while (pReader && !pFree.empty()) decodePiece();
    }

    /// Queues what was decoded, and sets the source going if it has stopped or was paused.
    void start() {
        if (pPaused) return;
        pIsStarting = false;
        pOpening = {};
        for (const auto& piece : pDecoded) {
            alSourceQueueBuffers(pSource, 1, &piece.buffer);
            pQueued.push_back(piece.peak);
        }
        pDecoded.clear();
        if (pQueued.empty()) return;
        if (ask(AL_SOURCE_STATE) == AL_PAUSED || !std::exchange(pWasSounding, true)) alSourcePlay(pSource);
    }

private:
    struct Piece {
        ALuint buffer;
        double peak;
    };

    int ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(pSource, property, &value);
        return value;
    }

    void decodePiece() {
        const int rate = pReader->sampleRate();
        pSamples.resize(rate / kBuffersPerSecond * Mp3Reader::kChannels);
        const std::size_t count = decodeLooping(pSamples);
        if (count < pSamples.size()) pReader.reset();
        if (count == 0) return;
        const std::span<const std::int16_t> piece(pSamples.data(), count);
        upload(pFree.back(), piece, rate);
        if (pIsStarting && pDecoded.empty()) pOpening.assign(piece.begin(), piece.end()), pOpeningRate = rate;
        pDecoded.push_back({pFree.back(), peakOf(piece)});
        pFree.pop_back();
    }

    static void upload(ALuint buffer, std::span<const std::int16_t> samples, int rate) {
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), rate);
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
    std::vector<Piece> pDecoded;  // filled, but not yet given to the source
    std::deque<double> pQueued;   // the peaks of what the source holds, oldest first
    std::vector<std::int16_t> pSamples;
    std::vector<std::int16_t> pOpening;  // the first piece of a sound that has not started, should it have to fade in
    int pOpeningRate = 0;
    std::optional<Mp3Reader> pReader;  // absent once all of the sound is decoded
    int pLoopsLeft = 0;
    double pGain = 1;  // a new source's
    bool pPaused = false, pWasSounding = false, pIsStarting = false;
};

void releaseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

/// Keeps the mix under full scale by turning all of it down while loud sounds play together. The peaks of what each
/// channel has decoded are known before they are heard, so no sample is ever clipped or needs limiting.
/// The rule: whatever makes the mix louder waits until the mix has made room; whatever makes it quieter goes first.
/// The room is made gradually, so a sound that starts in it fades in at the same pace.
class SoundDevice final : public SoundOutput {
public:
    bool open() {
        pDevice.reset(alcOpenDevice(nullptr));
        const ALCint attributes[] = {ALC_FREQUENCY, kMixRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
        if (pDevice) pContext.reset(alcCreateContext(pDevice.get(), attributes));
        return pContext && alcMakeContextCurrent(pContext.get());
    }

    void play(int number, const std::filesystem::path& file, int loops) override {
        Channel& channel = pChannels[number];
        channel.load(file, loops);
        const double wasGain = pMixGain, others = mixLoudness() - channel.loudness();
        balance();
        if (const double level = pMixGain * channel.loudness(); pMixGain < wasGain && level > 0) {
            // The others are turned down gradually, so the new sound may only rise as fast as they make room.
            const double room = kMixCeiling - wasGain * others;
            channel.fadeIn(std::clamp(room / level, 0.0, 1.0), kGainChangeSeconds);
        }
        channel.start();
        runMixerIfNeeded();
    }

    void stop(int number) override {
        pChannels[number].stop();
        balance();
    }

    void setPaused(int number, bool paused) override {
        Channel& channel = pChannels[number];
        if (paused) {
            channel.pause();
            balance();
        } else {
            channel.unpause();
            balance();
            channel.start();
        }
    }

    void setGain(int number, double gain) override {
        Channel& channel = pChannels[number];
        if (gain == channel.gain()) return;  // asked for in every frame, though it seldom changes
        if (gain > channel.gain()) {
            balance(channel.loudness(gain) - channel.loudness());
            channel.setGain(gain);
        } else {
            channel.setGain(gain);
            balance();
        }
    }

    void setSuspended(bool suspended) override {
        pSuspended = suspended;
        runMixerIfNeeded();
    }

    void update() override {
        for (auto& [number, channel] : pChannels) channel.decodeAhead();
        balance();
        for (auto& [number, channel] : pChannels) channel.start();
        runMixerIfNeeded();
    }

private:
    using Clock = std::chrono::steady_clock;

    /// The most that all channels can put out together, before the mix is turned down.
    double mixLoudness() const {
        double loudness = 0;
        for (const auto& [number, channel] : pChannels) loudness += channel.loudness();
        return loudness;
    }

    /// `extra` is loudness about to be added.
    void balance(double extra = 0) {
        const double gain = std::min(1.0, kMixCeiling / (mixLoudness() + extra));
        if (std::exchange(pMixGain, gain) != gain) alListenerf(AL_GAIN, static_cast<float>(gain));
    }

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
    double pMixGain = 1;  // a new listener's
    bool pSuspended = false, pMixing = true;
};

}  // namespace

std::unique_ptr<SoundOutput> openSoundDevice() {
    auto device = std::make_unique<SoundDevice>();
    return device->open() ? std::move(device) : nullptr;
}

}  // namespace frostfin::platform
