/*
 * Plays sounds on a fixed set of channels and works out from the clock when each one ends. A start
 * fills a channel, and finish frees it again and moves its completion to a queue. Step must run
 * regularly, because it moves the gains, notices the ends and is the only place where completion
 * callbacks are called.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "platform/mp3reader.h"

namespace frostfin {

struct SoundFile {
    std::string name;
    std::filesystem::path path;
    Millis duration;
};

namespace {

// Adding a pause to infinity leaves it infinite, so an endless loop stays endless after a resume.
constexpr Millis kNever{std::numeric_limits<double>::infinity()};

/// A level that moves in a straight line to its target and stays there.
class Ramp {
public:
    Ramp(double level) : pFrom(level), pTo(level) {}

    // The level is computed on demand: from 1 to 0 in 400 ms, it is 0.75 after 100 ms.
    double level() const { return hasCome(pStart + pTime) ? pTo : std::lerp(pFrom, pTo, (now() - pStart) / pTime); }
    void moveTo(double target, Millis time) {
        // Taken before the other fields change, so a fade that interrupts another goes on from the
        // level reached, without a jump.
        pFrom = level();
        pTo = target > 0 ? std::min(target, 1.0) : 0;
        pStart = now();
        pTime = time;
    }

private:
    double pFrom, pTo;
    Millis pStart{}, pTime{};
};

}  // namespace

Sound loadSound(const std::string& file, Directory directory) {
    if (!files().exists(file, directory)) {
        reportFault(Fault::Kind::missingFile, "Sound not found: " + file);
        return nullptr;
    }
    const auto path = *files().pathFor(file, directory);
    const auto reader = platform::Mp3Reader::open(path);
    if (!reader) {
        reportFault(Fault::Kind::corruptFile, "Not an MP3 sound: " + file);
        return nullptr;
    }
    return std::make_shared<SoundFile>(SoundFile{file, path, reader->seconds() * 1s});
}

Millis durationOf(const Sound& sound) {
    return sound ? sound->duration : Millis{};
}

const std::string& fileOf(const Sound& sound) {
    // Static, so that the reference returned for a null sound stays valid.
    static const std::string kNoFile;
    return sound ? sound->name : kNoFile;
}

// What is owed to a caller who waits for the end. The job is tied to the owner's lifetime, and the
// callback is dropped once it is no longer active.
struct Audio::Completion {
    Job job;
    std::function<void(const SoundEnd&)> onEnd;
    SoundEnd end;
    Millis dueAt{};
};

// A channel is free exactly when its sound is null. The times and the envelope belong to one sound
// and are set anew by each start, while the volume outlasts it.
struct Audio::Channel {
    int number = 0;
    bool isReserved = false;
    Ramp volume = 1;

    Sound sound;
    Ramp envelope = 1;  // the sound's own fade in and out, on top of the channel's volume
    Millis endsAt{}, fadedOutAt{};
    std::optional<Millis> pausedAt;
    std::unique_ptr<Completion> completion;
};

// The vector gets its full size here and is not resized later, so pointers to channels stay valid.
Audio::Audio(platform::SoundOutput& output) : pOutput(output), pChannels(kChannels) {
    for (int number = 1; number <= kChannels; ++number) find(number)->number = number;
}

Audio::~Audio() {
    for (const auto& channel : pChannels) pOutput.stop(channel.number);
}

void Audio::step() {
    // The end is tested before the fade-out, so a sound that reaches both in one step counts as
    // completed. A pause holds back only the end: a paused sound that is fading out is still
    // stopped on time.
    for (auto& channel : pChannels) {
        if (!channel.sound) continue;
        applyGain(channel);
        // A sound that runs out is not stopped: the device is a little behind, and would lose its last moment.
        if (!channel.pausedAt && hasCome(channel.endsAt))
            finish(channel, true);
        else if (hasCome(channel.fadedOutAt))
            stop(channel.number);
    }
    pOutput.update();
    deliverCompletions();
}

int Audio::play(const Sound& sound, PlayOptions options) {
    return start(sound, options, nullptr);
}

int Audio::play(const Sound& sound, PlayOptions options, const Owner& owner,
                std::function<void(const SoundEnd&)> onEnd) {
    if (!onEnd) return play(sound, options);
    return start(sound, options,
                 std::make_unique<Completion>(Completion{Job(owner.lifetime().token()), std::move(onEnd)}));
}

int Audio::start(const Sound& sound, PlayOptions options, std::unique_ptr<Completion> completion) {
    // A busy channel is not interrupted. A reserved one can still be used by giving its number.
    Channel* channel = options.channel == 0 ? pickFreeChannel() : find(options.channel);
    if (!sound || !channel || channel->sound) {
        // Whoever waits for the end hears of it still, as of a sound that was stopped at once.
        if (completion) {
            completion->end = {sound, 0, false};
            completion->dueAt = now() + kFrameTime;
            pCompletions.push_back(std::move(completion));
        }
        return 0;
    }

    // This replaces the whole ramp, so a fade left from an earlier sound ends too. A channel
    // chosen by number keeps the volume it was given beforehand.
    if (options.channel == 0) channel->volume = 1;
    channel->sound = sound;
    channel->completion = std::move(completion);
    // A sound of 1500 ms with 2 loops ends after 4500 ms. Adding 1.0 makes the count a double, so
    // the largest int cannot overflow.
    channel->endsAt = options.loops < 0 ? kNever : now() + sound->duration * (options.loops + 1.0);
    channel->fadedOutAt = kNever;
    channel->envelope = 0;
    channel->envelope.moveTo(1, options.fadeIn);

    // Set before playing, so that the sound does not begin with the gain of the previous one.
    applyGain(*channel);
    pOutput.play(channel->number, sound->path, options.loops);
    started.emit(Sound(sound), channel->number);
    return channel->number;
}

void Audio::stop(int number) {
    Channel* channel = find(number);
    if (!channel) return;
    pOutput.stop(number);
    finish(*channel, false);
}

void Audio::stopAll() {
    for (const auto& channel : pChannels) stop(channel.number);
}

void Audio::pause(int number) {
    // Pausing twice must not overwrite pausedAt, or the time already spent paused would be missing
    // from the end.
    if (!isPlaying(number)) return;
    find(number)->pausedAt = now();
    pOutput.setPaused(number, true);
}

void Audio::resume(int number) {
    if (!isPaused(number)) return;
    Channel& channel = *find(number);
    // The end moves by the length of the pause: paused at 2000 ms and resumed at 5000 ms, it comes
    // 3000 ms later.
    channel.endsAt += now() - *std::exchange(channel.pausedAt, std::nullopt);
    pOutput.setPaused(number, false);
}

void Audio::setVolume(int number, double volume) {
    fade(number, volume, 0ms);
}

double Audio::volume(int number) const {
    return find(number) ? find(number)->volume.level() : 0;
}

void Audio::fade(int number, double toVolume, Millis time) {
    Channel* channel = find(number);
    if (!channel) return;
    // This also works on a free channel, where it prepares the volume for a sound started there by
    // number.
    channel->volume.moveTo(toVolume, time);
    applyGain(*channel);
}

void Audio::fadeOut(int number, Millis time) {
    if (!isActive(number)) return;
    Channel& channel = *find(number);
    // The envelope only makes the sound silent. The time set below is what lets step stop it and
    // free the channel.
    channel.envelope.moveTo(0, time);
    channel.fadedOutAt = now() + time;
}

void Audio::reserve(int number) {
    if (Channel* channel = find(number)) channel->isReserved = true;
}

bool Audio::isActive(int number) const {
    return soundOn(number) != nullptr;
}

bool Audio::isPlaying(int number) const {
    return isActive(number) && !isPaused(number);
}

bool Audio::isPaused(int number) const {
    return isActive(number) && find(number)->pausedAt;
}

Sound Audio::soundOn(int number) const {
    return find(number) ? find(number)->sound : nullptr;
}

Audio::Channel* Audio::find(int number) {
    return const_cast<Channel*>(std::as_const(*this).find(number));
}

const Audio::Channel* Audio::find(int number) const {
    // Channel 1 is at index 0. Numbers outside 1 to 32 give null, which the callers take as
    // nothing to do.
    return number >= 1 && number <= kChannels ? &pChannels[number - 1] : nullptr;
}

Audio::Channel* Audio::pickFreeChannel() {
    const auto free = std::ranges::find_if(pChannels, [](const Channel& one) { return !one.isReserved && !one.sound; });
    return free == pChannels.end() ? nullptr : &*free;
}

void Audio::finish(Channel& channel, bool completed) {
    // Moving the completion out means that each one is queued once, even if the channel is stopped
    // again. It must record the sound before that is cleared below.
    if (channel.completion) {
        channel.completion->end = {channel.sound, channel.number, completed};
        // A sound that ran out is reported in the same step, a stopped one no sooner than a frame
        // later.
        channel.completion->dueAt = completed ? now() : now() + kFrameTime;
        pCompletions.push_back(std::move(channel.completion));
    }
    channel.sound = nullptr;
    channel.pausedAt.reset();
}

void Audio::applyGain(const Channel& channel) {
    pOutput.setGain(channel.number, channel.volume.level() * channel.envelope.level());
}

void Audio::deliverCompletions() {
    // The queue is emptied first, so callbacks may play or stop sounds: what they add goes into
    // the new queue and waits for a later step.
    for (auto& completion : std::exchange(pCompletions, {})) {
        if (!hasCome(completion->dueAt))
            pCompletions.push_back(std::move(completion));
        else if (completion->job.isActive())
            guarded([&] { completion->onEnd(completion->end); });
    }
}

}  // namespace frostfin
