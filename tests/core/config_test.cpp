/*
 * Starts the app with different devices and options files and checks which settings result and
 * what is written back. Each start reads `options.cfg` or, without a usable one, takes the
 * language from the device and writes a new file. The tests change the headless device or the file
 * first and then start again.
 */
#include "core/config.h"

#include "core/apptest.h"

namespace frostfin {
namespace {

using ConfigTest = BareAppTest;

// The written file is compared with this text character by character, so spacing and element order
// must match what the config writes.
std::string optionsWith(const std::string& language, const std::string& music = "true") {
    return "<?xml version=\"1.0\"?>\n<config>\n  <language>" + language + "</language>\n  <music>" + music +
           "</music>\n  <voice>true</voice>\n  <text>true</text>\n</config>";
}

TEST_F(ConfigTest, TheFirstLaunchTakesTheLanguageFromTheDevice) {
    const auto startLanguage = [&](const char* locale) {
        headless.device.localeLanguage = locale;
        // Without this the file saved by the previous start would win over the device.
        headless.files.remove("options.cfg");
        start();
        return gConfig->getLanguage();
    };
    EXPECT_EQ(startLanguage("ru"), "ru");
    EXPECT_EQ(startLanguage("ca"), "es");
    EXPECT_EQ(startLanguage("pt-BR"), "en");
    headless.device.platformName = "iOS";
    // On iOS the interface language counts, not the locale's. Once "uk" is available, the country
    // GB takes precedence over both.
    headless.device.uiLanguage = "it";
    EXPECT_EQ(startLanguage("ru"), "it");
    headless.device.localeCountry = "GB";
    settings.build.flags.pAvailableLanguages.push_back("uk");
    EXPECT_EQ(startLanguage("ru"), "uk");
}

TEST_F(ConfigTest, OptionsAreWrittenAtOnceAndWinAtTheNextLaunch) {
    start();
    EXPECT_TRUE(gConfig->pIsFirst);
    gConfig->setLanguage("it");
    gConfig->setMusicOn(false);
    EXPECT_EQ(document("options.cfg"), optionsWith("it", "false"));

    // Only the exact lower-case "true" switches an option on, so "TRUE" leaves the music off.
    folder.write("documents/options.cfg", optionsWith("de", "TRUE"));
    start();
    EXPECT_FALSE(gConfig->pIsFirst);
    EXPECT_EQ(gConfig->getLanguage(), "de");
    EXPECT_FALSE(gConfig->getMusicOn());
    EXPECT_TRUE(gConfig->getVoiceOn());
}

TEST_F(ConfigTest, ADamagedFileIsKeptAsideAndWrittenAnew) {
    headless.device.localeLanguage = "ru";  // as on a first launch
    // The binary sample is given its length of 6 because it begins with a null byte, which would
    // otherwise end it. The language must match an available one exactly: "EN" and " de" fail on
    // case and on a leading blank, and the whole file is then discarded.
    for (const std::string& damaged :
         {std::string(), optionsWith("de").substr(0, 60), std::string("\0\xff</a>", 6),
          std::string("<config><language>de</language></config>"), optionsWith(""), optionsWith("../../secret"),
          optionsWith("fr"), optionsWith("zz"), optionsWith("EN"), optionsWith(" de")}) {
        SCOPED_TRACE(damaged);
        folder.write("documents/options.cfg", damaged);
        start();
        EXPECT_TRUE(gConfig->pIsFirst);
        EXPECT_EQ(document("options.cfg"), optionsWith("ru"));
        EXPECT_EQ(document("options.cfg.damaged"), damaged);
        // The copy is removed so that the next round cannot pass on an old one.
        headless.files.remove("options.cfg.damaged");
    }
}

}  // namespace
}  // namespace frostfin
