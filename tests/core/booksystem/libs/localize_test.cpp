/*
 * Checks how a text finds its translation, in the app's string file and in an XML element of its
 * own, and how the language affects fonts. The language and the string file are set up before
 * start(), while setLanguage() changes the language of a running app.
 */
#include "core/booksystem/libs/localize.h"

#include "core/apptest.h"
#include "engine/display/text.h"

namespace frostfin {
namespace {

using LocalizeTest = BareAppTest;

// The file repeats itself on purpose. Of two German translations the later counts, but of two
// entries for "Hola" the first does, so Italian is not found and English steps in. Spanish is the
// original language, so the key itself is the answer.
TEST_F(LocalizeTest, FallsBackOnEnglishAndThenOnTheKey) {
    writeResource("resource/strings.lan", R"(<strings originallanguage="es">
        <string><original>Hola</original><translations><translation lang="en">Hello</translation>
            <translation lang="de">Tag</translation><translation lang="de">Hallo</translation></translations></string>
        <string><original>Hola</original><translations><translation lang="it">Ciao</translation></translations></string>
        <string><original>Solo</original></string></strings>)");
    headless.device.localeLanguage = "de";
    start();
    EXPECT_EQ(_->t("Hola"), "Hallo");
    EXPECT_EQ(_->t("Hola", "es"), "Hola");
    EXPECT_EQ(_->t("Hola", "it"), "Hello");
    EXPECT_EQ(_->t("Solo"), "Solo");
    EXPECT_EQ(_->t("Unknown"), "Unknown");
}

TEST_F(LocalizeTest, AMalformedFileCountsAsMissing) {
    writeResource("resource/strings.lan", "<strings><string>");
    start();
    EXPECT_EQ(_->t("Play"), "Play");
    EXPECT_EQ(timesLogged("strings.lan: XmlParser: unclosed string"), 1);
    // Besides the log line there is a fault, which has to be taken here.
    faults.expect(Fault::Kind::corruptFile, "resource/strings.lan: XmlParser: unclosed string");
}

// The language asked for comes first, then the current one, then English. A lone translation is
// used whatever its language, but several that do not fit give an empty string, and no
// translations at all give no value.
TEST_F(LocalizeTest, PicksAmongAnElementsOwnTranslations) {
    start();
    _->setLanguage("de");
    const auto pick = [](std::vector<std::string> languages, std::optional<std::string> asked = {}) {
        std::string xml;
        for (const auto& code : languages) xml += fmt::format(R"(<translation lang="{0}">{0}</translation>)", code);
        return _->getTranslationFromXML(xmlparser::ParseXmlText(xml), asked);
    };
    EXPECT_EQ(pick({}), std::nullopt);
    EXPECT_EQ(pick({"es"}), "es");
    EXPECT_EQ(pick({"en", "es", "de"}, "es"), "es");
    EXPECT_EQ(pick({"en", "es", "de"}, "pt"), "de");
    EXPECT_EQ(pick({"es", "en"}), "en");
    EXPECT_EQ(pick({"es", "pt"}), "");
}

// Only the Russian word is moved to the other font. Digits keep the one asked for, and so does a
// text with `forceFont`.
TEST_F(LocalizeTest, RussianWordsGetAnotherFont) {
    start();
    const auto fontOf = [](const char* text, bool force = false) {
        return newText({}, {.text = text, .font = "Lobster1.4", .forceFont = force})->options().font;
    };
    EXPECT_EQ(fontOf("Play"), "Lobster1.4");
    _->setLanguage("ru");
    EXPECT_EQ(fontOf("Играть"), "Lobster-Regular");
    EXPECT_EQ(fontOf("120"), "Lobster1.4");
    EXPECT_EQ(fontOf("Play", true), "Lobster1.4");
}

}  // namespace
}  // namespace frostfin
