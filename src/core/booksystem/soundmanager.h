// Plays registered sounds on four reserved channels (ambience, music, voice-over, exclusive effects),
// honours the user's music and voice options, and announces when a sound on the first three ends.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/audio/audio.h"

namespace frostfin {

struct SoundManagerEvent {
    bool completed = false;  // false when the sound was stopped
    Sound handler;
    int channel = 0;
};

class soundmanager : Owner {
public:
    static constexpr int pAmbienceChannel = 1, pMusicChannel = 2, pVoiceOffChannel = 3, pFXChannel = 4;
    static constexpr char kSpeechFolder[] = "resource/speech/";

    void init();

    /// Replaces an earlier sound of that id. The directory defaults to the book manager's. `keep` survives dispose().
    Sound preload(const std::string& id, const std::string& path, std::optional<Directory> directory = {},
                  bool keep = false);
    Sound getHandlerById(const std::string& id) const;
    std::vector<std::string> getLoadedSounds() const;

    /// An exclusive effect is dropped while another exclusive one plays.
    void playFX(const std::string& id, int loops = 0, bool exclusive = false);
    void stopFX();
    void pauseFX();

    void playAmbience(const std::string& id);
    void stopAmbience();
    void pauseAmbience();
    void resumeAmbience();

    /// Leaves the music alone when it is the one that is playing.
    void playMusic(const std::string& id, int loops = kForever);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Takes effect when a music next starts.
    void setMusicVolume(double volume = pDefaultMusicVolume) { pMusicVolume = volume; }

    void playVoiceOff(const std::string& id, bool force = false);
    /// Speaks folder + language + "/" + file, whatever the voice option says. False when nothing was started,
    /// and then no event follows.
    bool directPlayVoiceOff(const std::string& file, const std::string& folder = kSpeechFolder, bool force = true,
                            const std::optional<std::string>& language = {});
    /// Raises no events, and ends when one of its voices is stopped.
    void playVoiceOffSequence(std::vector<std::string> ids);
    void stopVoiceOff();
    void pauseVoiceOff();
    void resumeVoiceOff();

    Sound forcePlaySound(const std::string& id, int channel, int loops = kForever, double volume = 1);
    void pauseAll();
    /// Stops all sound and forgets the sounds that are not kept.
    void dispose();
    void destroy();

    /// The global "soundManager" event.
    Signal<void(const SoundManagerEvent&)> soundManager;
    std::optional<std::string> pCurrentMusicId;

private:
    static constexpr double pAmbienceVolume = 0.05, pDefaultMusicVolume = 1, pVoiceOffVolume = 1;

    struct Registered {
        Sound sound;
        bool keep = false;
    };

    bool playAnnounced(const Sound& sound, PlayOptions options);
    void playSequenceFrom(std::size_t index);

    double pMusicVolume = pDefaultMusicVolume;
    std::map<std::string, Registered> pHandlers;
    std::vector<std::string> pVoiceOffSequence;
    Owner pSequence;
};

/// One of the sounds in resource/common/sound/, named without its ending.
Sound loadCommonSound(const std::string& name);

/// Where a line's recording lies in a folder that has a subfolder a language; by default the user's language.
std::string speechPath(const std::string& folder, const std::string& file,
                       const std::optional<std::string>& language = {});

}  // namespace frostfin
