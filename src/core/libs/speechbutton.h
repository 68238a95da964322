// A button that reads voice-over files aloud, one after another, and shows whether it is reading.
#pragma once

#include <vector>

#include "core/booksystem/soundmanager.h"
#include "engine/display/image.h"

namespace frostfin {

struct SpeechButtonOptions {
    struct Picture {
        std::string file;
        std::optional<Size> size;
    };

    Picture pausedImage, playingImage;
    std::string directory;  // ends in "/" and has a subfolder a language
    std::vector<std::string> files;
};

class SpeechButtonObject : public Group {
public:
    explicit SpeechButtonObject(SpeechButtonOptions options) : pOptions(std::move(options)) {}
    void init();

    /// Reads from the first file, as a tap does.
    void playSpeech();
    void changeAudioFile(const std::string& folder, const std::string& file);

    Ref<Image> pPaused, pPlaying;

private:
    void loadFiles();
    void readFile(std::size_t index);
    void onSoundEnd(const SoundManagerEvent& event);
    void showReading(bool reading);

    SpeechButtonOptions pOptions;
    std::size_t pIndex = 0;
    Sound pReading;
    Handle pSwitch;
};

Ref<SpeechButtonObject> newSpeechButton(const Ref<Group>& parent, SpeechButtonOptions options);

}  // namespace frostfin
