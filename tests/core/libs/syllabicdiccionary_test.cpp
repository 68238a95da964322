/*
 * Checks how dictionary words are loaded, merged over two sections, filtered and looked up. Most
 * tests use a small resource whose "base" section holds the shared data and whose "es" section
 * holds translations; load must run before any query finds something. The last test reads the
 * shipped dictionary instead and compares it with the icons and the card catalogue.
 */
#include "core/libs/syllabicdiccionary.h"

#include <gmock/gmock.h>

#include "core/apptest.h"
#include "core/config.h"
#include "core/libs/xmlparser.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

using namespace syllabicdiccionary;
using testing::ElementsAre;

class DictionaryTest : public BareAppTest {
protected:
    DictionaryTest() {
        writeResource(kFile, R"({
            "base": {"ZEBRA": {"syllables": ["ZE", "BRA"], "audiofile": ["zebra.mp3"]},
                     "HORSE": {"syllables": ["HORSE"], "image": ["horse.png", 200, 150], "spine": ["caballo", -0.1]},
                     "SUN": {}},
            "es": {"HORSE": {"translation": "CABALLO", "syllables": ["CA", "BA", "LLO"]},
                   "ZEBRA": {"translation": "CEBRA"}, "SUN": {}}})");
        start();
        gConfig->setLanguage("es");
    }
};

TEST_F(DictionaryTest, ListsALanguagesWordsInFileOrderAndFiltersOnItsOwnSyllables) {
    EXPECT_TRUE(getWords().empty());
    load();
    // The order is that of base, although es lists HORSE first. SUN has no translation, so es
    // leaves it out, while base gives an empty word for all three. HORSE has one syllable in base
    // and three in es, so a count of 1 finds nothing in es.
    const std::pair<WordOptions, std::vector<std::string>> cases[] = {
        {{}, {"CEBRA", "CABALLO"}},         {{.language = "base"}, {"", "", ""}},
        {{.language = "de"}, {}},           {{.hasImage = true}, {"CABALLO"}},
        {{.hasSound = true}, {"CEBRA"}},    {{.minsyllables = 3}, {"CABALLO"}},
        {{.maxsyllables = 2}, {"CEBRA"}},   {{.numsyllables = 1}, {}},
        {{.numsyllables = 3}, {"CABALLO"}}, {{.language = "base", .maxsyllables = 0}, {""}}};
    for (const auto& [options, expected] : cases) {
        std::vector<std::string> words;
        for (const Word& word : getWords(options)) words.push_back(word.word);
        EXPECT_EQ(words, expected);
    }
    // The es ZEBRA has no syllables and takes those of base, while HORSE keeps its own.
    EXPECT_THAT(getWords().at(0).syllables, ElementsAre("ZE", "BRA"));
    EXPECT_THAT(getWords().at(1).syllables, ElementsAre("CA", "BA", "LLO"));
}

TEST_F(DictionaryTest, GivesTheRecordOfOneSectionUntilALoadFails) {
    load();
    EXPECT_EQ(getItem("HORSE").value().translation, "CABALLO");
    EXPECT_EQ(getItem("HORSE", {.language = kBase, .hasImage = true}).value().spine.value().xScale, -0.1);
    // Unlike getWords, getItem does not fill in from base: the es record has no image, so the
    // filter rejects it.
    EXPECT_FALSE(getItem("HORSE", {.hasImage = true}));
    EXPECT_FALSE(getItem("MOON", {.language = kBase}));

    // A failed load also drops the words loaded before it.
    load("nowhere.json");
    EXPECT_EQ(faults.take().size(), 1u);
    EXPECT_FALSE(getItem("HORSE"));
    EXPECT_TRUE(getWords().empty());
}

TEST_F(AppTest, TheShippedDictionaryHasEveryCardAnimalAndTheKeysThatGamesName) {
    start();
    load();
    std::vector<std::string> animals, cards;
    for (const Word& word : getWords({.language = kBase})) {
        // Every base word needs an image, but only those with a spine count as card animals.
        EXPECT_TRUE(files().exists("books/common/icons/" + word.image.value().file));
        if (!word.spine) continue;
        animals.push_back(word.spine->name);
        EXPECT_THAT(word.audio, ElementsAre(word.spine->name + ".mp3"));
    }
    const auto catalogue = xmlparser::loadRoot("resource/album/cards.xml", "tradingcards").value();
    for (const XmlNode& card : catalogue.children("card")) cards.push_back(card.requiredAttribute("id"));
    EXPECT_THAT(animals, testing::UnorderedElementsAreArray(cards));

    // Both value calls need a result, so a missing key fails here too.
    const auto facing = [](const char* key) { return getItem(key, {.language = kBase}).value().spine.value().xScale; };
    for (const char* key : {"BEAR", "LAMB", "HORSE"}) EXPECT_GT(facing(key), 0);
    EXPECT_LT(facing("PIG"), 0);
}

}  // namespace
}  // namespace frostfin
