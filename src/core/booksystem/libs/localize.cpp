/*
 * Finds the text for a language in two sources: a table read from the strings file, keyed by the
 * original text, and the translations inside an XML element. Both become a map from language to
 * text, from which firstOf takes the first match in order of preference. Path and default language
 * have to be set before init, which uses them. Font rules act apart from this, through the text
 * constructor that fontSubstitution installs.
 */
#include "core/booksystem/libs/localize.h"

#include "core/config.h"

namespace frostfin {
namespace {

using Translations = std::map<std::string, std::string>;

/// An empty element is no translation; of two in one language the later counts.
void addTranslations(Translations& texts, const std::vector<XmlNode>& elements) {
    for (const XmlNode& element : elements)
        if (const auto language = element.attribute("lang"); language && element.value())
            texts[*language] = element.text();
}

std::optional<std::string> firstOf(const Translations& texts, std::initializer_list<std::string> languages) {
    for (const std::string& language : languages)
        if (const auto found = texts.find(language); found != texts.end()) return found->second;
    return {};
}

}  // namespace

// gConfig must already exist when the instance is made.
localize::localize() : pCurrentLanguage(gConfig->getLanguage()) {}

void localize::init() {
    if (const auto strings = xmlparser::loadRoot(pFileName, "strings", pFilePath)) readStrings(*strings);
}

void localize::readStrings(const XmlNode& strings) {
    const std::string keyLanguage = strings.attribute("originallanguage").value_or(pDefaultLanguage);
    for (const XmlNode& entry : strings.children("string")) {
        const auto original = entry.child("original");
        if (!original) continue;
        // The original is filed under its own language, so a request for that language finds it
        // without a translation. A translation listed for the same language replaces it.
        Translations texts{{keyLanguage, original->text()}};
        addTranslations(texts, entry.children("translations", "translation"));
        // Of two entries with the same original the first stays, also when init runs again.
        pStrings.try_emplace(original->text(), std::move(texts));
    }
}

void localize::setPath(Directory directory, std::string fileName) {
    pFilePath = directory;
    pFileName = std::move(fileName);
}

std::string localize::t(const std::string& key, const std::optional<std::string>& language) const {
    const auto entry = pStrings.find(key);
    if (entry == pStrings.end()) return key;
    // With texts in "en" and "fr" and the default "en", a request for "de" gives the English one.
    // A language passed in takes the place of the current one, which is then not tried.
    return firstOf(entry->second, {language.value_or(pCurrentLanguage), pDefaultLanguage}).value_or(key);
}

std::optional<std::string> localize::getTranslationFromXML(const XmlNode& element,
                                                           const std::optional<std::string>& language) const {
    const auto elements = element.children("translation");
    if (elements.empty()) return {};
    // A single translation is taken whatever its language, even without @lang.
    if (elements.size() == 1) return elements.front().text();
    Translations texts;
    addTranslations(texts, elements);
    // Here the current language is still tried after the one asked for. If none of the three fits,
    // the result is an empty text and not an absent one.
    return firstOf(texts, {language.value_or(pCurrentLanguage), pCurrentLanguage, pDefaultLanguage}).value_or("");
}

void localize::fontSubstitution(std::vector<FontRule> rules) {
    pFontRules = std::move(rules);
    // The constructor keeps a pointer to this object, which must therefore exist for as long as
    // texts are made through it.
    setTextConstructor(std::bind_front(&localize::newFontSubstitutedText, this));
}

Ref<Text> localize::newFontSubstitutedText(const Ref<Group>& parent, TextOptions options) const {
    // Texts that read as numbers keep their font. The rules run in order on the font as changed so
    // far, so A to B followed by B to C ends in C.
    if (!options.forceFont && !toNumber(options.text))
        for (const FontRule& rule : pFontRules)
            if (rule.language == pCurrentLanguage && rule.originalFont == options.font)
                options.font = rule.replacementFont;
    return make<Text>(parent, std::move(options));
}

}  // namespace frostfin
