// The build flags, and the user's options, which are written to options.cfg after every change.
#pragma once

#include <optional>
#include <string>

#include "core/globals.h"
#include "core/settings.h"

namespace frostfin {

class config : public BuildFlags {
public:
    explicit config(BuildFlags flags = {});

    /// Settles the start language, then reads the file or, failing that, writes it.
    void init();
    void save() const;

    const std::string& getLanguage() const { return pLanguage; }
    const std::optional<std::string>& getTextLanguage() const { return pTextLanguage; }
    const std::optional<std::string>& getVoiceLanguage() const { return pVoiceLanguage; }
    bool getMusicOn() const { return pMusicOn; }
    bool getVoiceOn() const { return pVoiceOn; }
    bool getTextOn() const { return pTextOn; }
    const std::vector<std::string>& getAvailableLanguages() const { return pAvailableLanguages; }

    void setLanguage(const std::string& code) { store(pLanguage, code); }
    void setTextLanguage(const std::string& code) { store(pTextLanguage, code); }
    void setVoiceLanguage(const std::string& code) { store(pVoiceLanguage, code); }
    /// Sets all three languages.
    void forceLanguage(const std::string& code);
    void setMusicOn(bool on) { store(pMusicOn, on); }
    void setVoiceOn(bool on) { store(pVoiceOn, on); }
    void setTextOn(bool on) { store(pTextOn, on); }
    void setFileName(std::string name) { pFileName = std::move(name); }

    /// There were no readable options at start-up. The world map clears it after its tutorial.
    bool pIsFirst = false;

private:
    void store(auto& option, const auto& value) {
        option = value;
        save();
    }
    std::string startLanguage() const;
    bool readOptions();

    std::string pFileName = "options.cfg";
    std::string pLanguage;
    std::optional<std::string> pTextLanguage, pVoiceLanguage;
    bool pMusicOn = true, pVoiceOn = true, pTextOn = true;
};

}  // namespace frostfin
