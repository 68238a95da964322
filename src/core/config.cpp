/*
 * Settles the user's language and sound options at start-up and keeps them in a small XML file.
 * init() first picks a language from the device, then lets a complete file override it; otherwise
 * it writes the defaults. The separate text and voice languages are not written to the file.
 */
#include "core/config.h"

#include "core/libs/tablehelper.h"
#include "core/libs/xmlparser.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

// The places are filled in order, so they must match the arguments in save().
constexpr char kFileFormat[] = R"(<?xml version="1.0"?>
<config>
  <language>{}</language>
  <music>{}</music>
  <voice>{}</voice>
  <text>{}</text>
</config>)";

std::string deviceLanguage() {
    return device().isIOS() ? device().uiLanguage : device().localeLanguage;
}

}  // namespace

config::config(BuildFlags flags) : BuildFlags(std::move(flags)), pLanguage(deviceLanguage()) {}

void config::init() {
    pLanguage = startLanguage();
    if (readOptions()) return;
    pIsFirst = true;
    // A file that could not be used is set aside first, because save() writes to the same name.
    if (files().isTaken(pFileName, Directory::documents)) files().setAside(pFileName);
    save();
}

void config::save() const {
    xmlparser::saveFile(fmt::format(kFileFormat, pLanguage, pMusicOn, pVoiceOn, pTextOn), pFileName);
}

void config::forceLanguage(const std::string& code) {
    setLanguage(code);
    setTextLanguage(code);
    setVoiceLanguage(code);
}

std::string config::startLanguage() const {
    // The country goes before the device language: a device set to Spanish in GB starts in "uk" if
    // that is offered.
    if (device().localeCountry == "GB" && hasItem(pAvailableLanguages, "uk")) return "uk";
    const std::string language = deviceLanguage() == "ca" ? "es" : deviceLanguage();
    return hasItem(pAvailableLanguages, language) ? language : "en";
}

bool config::readOptions() {
    const auto root = xmlparser::loadRoot(pFileName, "config", Directory::documents);
    if (!root) return false;
    const auto language = root->child("language");
    const auto music = root->child("music"), voice = root->child("voice"), text = root->child("text");
    if (!language || !music || !voice || !text || !hasItem(pAvailableLanguages, language->text()))
        return false;  // a language that is not offered has no voices and half its texts, and is a path besides

    // Nothing is assigned until every check has passed, so a rejected file leaves the start
    // language and defaults intact for save().
    pLanguage = language->text();
    pMusicOn = music->text() == "true";
    pVoiceOn = voice->text() == "true";
    pTextOn = text->text() == "true";
    return true;
}

}  // namespace frostfin
