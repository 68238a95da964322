/*
 * Keeps sounds by id and plays them on fixed channels, one for each role. Ambience, music and
 * single voices go through forcePlaySound(), which clears the channel, starts the sound and then
 * applies the user's options. Those starts and directPlayVoiceOff() end in playAnnounced(), the
 * source of the soundManager events; effects and voice sequences bypass it and raise none.
 */
#include "core/booksystem/soundmanager.h"

#include "core/booksystem/bookmanager.h"
#include "core/config.h"

namespace frostfin {
namespace {

/// Screens and games play on these by number, so no other sound may be sent there.
constexpr std::array kChannelsOfScreens{10, 31, 32};

}  // namespace

Sound loadCommonSound(const std::string& name) {
    return loadSound("resource/common/sound/" + name + ".mp3");
}

// The folder must end in a slash, as only the one after the language is added. gConfig must exist
// even when a language is given, since the argument of value_or() is evaluated either way.
std::string speechPath(const std::string& folder, const std::string& file, const std::optional<std::string>& language) {
    return folder + language.value_or(gConfig->getLanguage()) + "/" + file;
}

void soundmanager::init() {
    audio().setVolume(pAmbienceChannel, pAmbienceVolume);
    audio().setVolume(pMusicChannel, pMusicVolume);
    audio().setVolume(pVoiceOffChannel, pVoiceOffVolume);
    for (const int channel : {pAmbienceChannel, pMusicChannel, pVoiceOffChannel, pFXChannel}) audio().reserve(channel);
    for (const int channel : kChannelsOfScreens) audio().reserve(channel);
}

Sound soundmanager::preload(const std::string& id, const std::string& path, std::optional<Directory> directory,
                            bool keep) {
    // gBookManager is read only when no directory is given.
    const Sound sound = loadSound(path, directory ? *directory : gBookManager->pBasePath);
    pHandlers[id] = {sound, keep};
    return sound;
}

Sound soundmanager::getHandlerById(const std::string& id) const {
    const auto found = pHandlers.find(id);
    return found == pHandlers.end() ? nullptr : found->second.sound;
}

std::vector<std::string> soundmanager::getLoadedSounds() const {
    std::vector<std::string> ids;
    for (const auto& [id, registered] : pHandlers)
        if (registered.sound) ids.push_back(id);
    return ids;
}

void soundmanager::playFX(const std::string& id, int loops, bool exclusive) {
    if (exclusive) {
        if (audio().isPlaying(pFXChannel)) return;
        stopFX();
        audio().setVolume(pFXChannel, 1);
    }
    audio().play(getHandlerById(id), {.channel = exclusive ? pFXChannel : 0, .loops = loops});
}

void soundmanager::stopFX() {
    audio().stop(pFXChannel);
}

void soundmanager::pauseFX() {
    audio().pause(pFXChannel);
}

// Unlike playMusic(), this starts the sound over even when the same one is already playing.
void soundmanager::playAmbience(const std::string& id) {
    forcePlaySound(id, pAmbienceChannel, kForever, pAmbienceVolume);
}

void soundmanager::stopAmbience() {
    audio().stop(pAmbienceChannel);
}

void soundmanager::pauseAmbience() {
    audio().pause(pAmbienceChannel);
}

void soundmanager::resumeAmbience() {
    audio().resume(pAmbienceChannel);
}

void soundmanager::playMusic(const std::string& id, int loops) {
    // The id alone is not enough: it stays set after stopMusic() or dispose(), and the same music
    // must then be able to start again.
    if (id == pCurrentMusicId && audio().isPlaying(pMusicChannel)) return;
    forcePlaySound(id, pMusicChannel, loops, pMusicVolume);
    pCurrentMusicId = id;
}

void soundmanager::stopMusic() {
    audio().stop(pMusicChannel);
}

void soundmanager::pauseMusic() {
    audio().pause(pMusicChannel);
}

void soundmanager::resumeMusic() {
    if (gConfig->getMusicOn()) audio().resume(pMusicChannel);
}

void soundmanager::playVoiceOff(const std::string& id, bool force) {
    if (force || !audio().isPlaying(pVoiceOffChannel)) forcePlaySound(id, pVoiceOffChannel, 0, pVoiceOffVolume);
}

bool soundmanager::directPlayVoiceOff(const std::string& file, const std::string& folder, bool force,
                                      const std::optional<std::string>& language) {
    if (!force && audio().isPlaying(pVoiceOffChannel)) return false;
    stopVoiceOff();
    return playAnnounced(loadSound(speechPath(folder, file, language)), {.channel = pVoiceOffChannel});
}

void soundmanager::playVoiceOffSequence(std::vector<std::string> ids) {
    stopVoiceOff();
    // Drops the callback of an earlier sequence, which would otherwise go on at its old index in
    // the new list.
    pSequence.cancelOwned();
    pVoiceOffSequence = std::move(ids);
    playSequenceFrom(0);
}

// Each voice that completes starts the next: with two ids, index 0 leads to 1, and index 2 ends
// the chain. The voice option is read before each voice, so switching it off ends the sequence at
// the next step.
void soundmanager::playSequenceFrom(std::size_t index) {
    if (index >= pVoiceOffSequence.size() || !gConfig->getVoiceOn()) return;
    audio().play(getHandlerById(pVoiceOffSequence[index]), {.channel = pVoiceOffChannel}, pSequence,
                 [this, index](const SoundEnd& end) {
                     if (end.completed) playSequenceFrom(index + 1);
                 });
}

void soundmanager::stopVoiceOff() {
    audio().stop(pVoiceOffChannel);
}

void soundmanager::pauseVoiceOff() {
    audio().pause(pVoiceOffChannel);
}

void soundmanager::resumeVoiceOff() {
    if (gConfig->getVoiceOn()) audio().resume(pVoiceOffChannel);
}

// The channel is stopped before the id is looked up, so an unknown id still silences what was
// playing there.
Sound soundmanager::forcePlaySound(const std::string& id, int channel, int loops, double volume) {
    audio().stop(channel);
    const Sound sound = getHandlerById(id);
    if (!sound) return nullptr;

    audio().setVolume(channel, volume);
    playAnnounced(sound, {.channel = channel, .loops = loops});
    // What the user has silenced is paused rather than refused, so that switching the option on brings it back.
    if (!gConfig->getMusicOn()) pauseMusic();
    if (!gConfig->getVoiceOn()) pauseVoiceOff();
    return sound;
}

bool soundmanager::playAnnounced(const Sound& sound, PlayOptions options) {
    // What never started is not announced: the caller hears so at once, from the result.
    const auto announce = [this](const SoundEnd& end) {
        if (end.channel != 0) soundManager.emit({end.completed, end.sound, end.channel});
    };
    return audio().play(sound, options, *this, announce) != 0;
}

// Reaches the four named channels only; an effect that is not exclusive plays on.
void soundmanager::pauseAll() {
    pauseMusic();
    pauseAmbience();
    pauseVoiceOff();
    pauseFX();
}

void soundmanager::dispose() {
    audio().stopAll();
    std::erase_if(pHandlers, [](const auto& entry) { return !entry.second.keep; });
}

void soundmanager::destroy() {
    audio().stopAll();
    pHandlers.clear();
}

}  // namespace frostfin
