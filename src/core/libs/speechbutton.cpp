/*
 * Plays a list of voice-over files in sequence, starting the next when the sound manager reports
 * that the current one has completed, and swaps two pictures to show the state. The handle of the
 * sound in progress ties events to this button, so that events of other sounds are ignored. The
 * playing picture appears after a short delay, and a new start or the end of the list cancels a
 * switch that is still due.
 */
#include "core/libs/speechbutton.h"

namespace frostfin {
namespace {

constexpr Millis kSwitchDelay = 100ms;

}  // namespace

void SpeechButtonObject::init() {
    pPaused = newImage(self<Group>(), pOptions.pausedImage.file, pOptions.pausedImage.size);
    pPlaying = newImage(self<Group>(), pOptions.playingImage.file, pOptions.playingImage.size);
    showReading(false);
    loadFiles();
    onTap([this](const Tap&) {
        playSpeech();
        return true;
    });
    listen(gSoundManager->soundManager, [this](const SoundManagerEvent& event) { onSoundEnd(event); });
}

void SpeechButtonObject::playSpeech() {
    readFile(0);
}

// A sound already under way is not stopped. As the new list has one file, its completion then ends
// the sequence.
void SpeechButtonObject::changeAudioFile(const std::string& folder, const std::string& file) {
    pOptions.directory = folder;
    pOptions.files = {file};
    loadFiles();
}

void SpeechButtonObject::loadFiles() {
    for (const std::string& file : pOptions.files)
        gSoundManager->preload(file, speechPath(pOptions.directory, file), Directory::resource);
}

// An index past the end closes the sequence: with two files, the end of the second leads here with
// 2, which clears the handle and shows the paused picture. An empty list does so at once.
void SpeechButtonObject::readFile(std::size_t index) {
    pSwitch.cancel();
    pIndex = index;
    if (index >= pOptions.files.size()) {
        pReading = nullptr;
        return showReading(false);
    }
    pReading = gSoundManager->getHandlerById(pOptions.files[index]);
    gSoundManager->playVoiceOff(pOptions.files[index], true);
    pSwitch = after(kSwitchDelay, [this] { showReading(true); });
}

void SpeechButtonObject::onSoundEnd(const SoundManagerEvent& event) {
    if (event.handler != pReading) return;
    if (event.completed) return readFile(pIndex + 1);

    // A tap that starts the same file again stops it first; only then is the switch still due.
    if (audio().soundOn(event.channel) != pReading) pSwitch.cancel();
    showReading(false);
}

void SpeechButtonObject::showReading(bool reading) {
    if (pPaused) pPaused->isVisible = !reading;
    if (pPlaying) pPlaying->isVisible = reading;
}

Ref<SpeechButtonObject> newSpeechButton(const Ref<Group>& parent, SpeechButtonOptions options) {
    return make<SpeechButtonObject>(parent, std::move(options));
}

}  // namespace frostfin
