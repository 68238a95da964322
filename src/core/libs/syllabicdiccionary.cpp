/*
 * Keeps one parsed JSON table in the app state, with the shared base section beside those of the
 * languages. Nothing is converted at load: a query picks its sections and turns the entries it
 * visits into records. Word lists walk the base section and overlay the language's translation and
 * syllables, while a single lookup reads one section as it stands.
 */
#include "core/libs/syllabicdiccionary.h"

#include "core/config.h"
#include "core/globals.h"
#include "engine/base/log.h"
#include "engine/data/json.h"

namespace frostfin::syllabicdiccionary {
namespace {

struct Loaded {
    Json sections;
};

// The reference can point into the stored table, so it must not be kept across a load.
const Json& section(const std::optional<std::string>& language) {
    return appState<Loaded>().sections[language.value_or(gConfig->getLanguage())];
}

// Items that are not text are dropped, so the result can be shorter than the list.
std::vector<std::string> textsOf(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& item : list.items())
        if (const auto text = item.text()) texts.push_back(*text);
    return texts;
}

Record readRecord(const Json& json) {
    Record record;
    record.translation = json["translation"].text();
    record.syllables = textsOf(json["syllables"]);
    record.audiofile = textsOf(json["audiofile"]);
    record.speechfile = json["speechfile"].text();
    record.flies = json["flies"].boolean().value_or(false);
    record.swims = json["swims"].boolean().value_or(false);
    record.scalecorrection = json["scalecorrection"].number().value_or(1);
    // A picture needs exactly three items, as in ["koala.png", 120, 90]. Another count, or a file
    // that is not text, leaves it absent, while a size that is not a number becomes 0.
    if (const auto& image = json["image"].items(); image.size() == 3 && image[0].text())
        record.image = {*image[0].text(), {image[1].number().value_or(0), image[2].number().value_or(0)}};
    if (const auto& spine = json["spine"].items(); spine.size() == 2 && spine[0].text())
        record.spine = {*spine[0].text(), spine[1].number().value_or(1)};
    return record;
}

// The shared traits and both sound fields come from the base record. Of the translated one, just
// the translation and a syllable list that is not empty are used.
Word wordOf(const Record& base, const Record& translated) {
    Word word{base, translated.translation.value_or(""), base.audiofile, base.speechfile};
    if (!translated.syllables.empty()) word.syllables = translated.syllables;
    return word;
}

// An unset limit is replaced by the word's own count, so its comparison holds by itself. With
// minsyllables 2 and the others unset, a word of 3 syllables passes as 3 >= 2, 3 <= 3 and 3 == 3.
bool passes(const Word& word, const WordOptions& options) {
    const std::size_t count = word.syllables.size();
    return (!options.hasImage || word.image) && (!options.hasSound || !word.audio.empty()) &&
           count >= options.minsyllables.value_or(count) && count <= options.maxsyllables.value_or(count) &&
           count == options.numsyllables.value_or(count);
}

}  // namespace

void load(const std::string& file) {
    appState<Loaded>().sections = loadTable(file).value_or(Json());
    logLine("Load Diccionary: {} words", section(kBase).members().size());
}

std::vector<Word> getWords(const WordOptions& options) {
    const Json& translations = section(options.language);
    std::vector<Word> words;
    for (const auto& [id, base] : section(kBase).members()) {
        const Record translated = readRecord(translations[id]);
        // A word without a translation is left out unless "base" was asked for by name. An unset
        // language differs from "base" too, so there the translation is required.
        if (options.language != kBase && !translated.translation) continue;
        if (Word word = wordOf(readRecord(base), translated); passes(word, options)) words.push_back(std::move(word));
    }
    return words;
}

std::optional<Record> getItem(const std::string& id, const ItemOptions& options) {
    const Json& json = section(options.language)[id];
    if (!json.isObject()) return {};
    const Record record = readRecord(json);
    // The image is looked for in the chosen section's own entry; the base record does not fill in
    // for it.
    if (options.hasImage && !record.image) return {};
    return record;
}

}  // namespace frostfin::syllabicdiccionary
