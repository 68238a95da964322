// Translates the interface's texts through strings.lan, picks among the translations that an XML element carries,
// and swaps fonts that lack the glyphs of a language. Its one instance is `_`.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/libs/xmlparser.h"
#include "engine/display/text.h"

namespace frostfin {

struct FontRule {
    std::string language, originalFont, replacementFont;
};

class localize {
public:
    /// Starts in the user's language.
    localize();

    /// A missing or malformed file leaves every text in the language of its key.
    void init();
    void setLanguage(std::string code) { pCurrentLanguage = std::move(code); }
    void setDefaultLanguage(std::string code) { pDefaultLanguage = std::move(code); }
    void setPath(Directory directory, std::string fileName);

    /// Falls back on the default language, then on the key itself.
    std::string t(const std::string& key, const std::optional<std::string>& language = {}) const;
    /// Absent only when the element has no `translation` child.
    std::optional<std::string> getTranslationFromXML(const XmlNode& element,
                                                     const std::optional<std::string>& language = {}) const;

    /// Every text made from now on follows the rules.
    void fontSubstitution(std::vector<FontRule> rules);

    std::string pCurrentLanguage;

private:
    using Translations = std::map<std::string, std::string>;  // by language

    void readStrings(const XmlNode& strings);
    Ref<Text> newFontSubstitutedText(const Ref<Group>& parent, TextOptions options) const;

    std::string pDefaultLanguage = "en";
    Directory pFilePath = Directory::resource;
    std::string pFileName = "resource/strings.lan";
    std::map<std::string, Translations> pStrings;
    std::vector<FontRule> pFontRules;
};

}  // namespace frostfin
