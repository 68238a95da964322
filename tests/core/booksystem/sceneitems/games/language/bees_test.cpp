/*
 * Tests the dealing of a bee round on its own, then the game made from it, then each language's
 * words. A round hands three bees the whole word, one of its long syllables and a letter of that
 * syllable, and gives each flower the word with that part as underscores. The game tests drag bees
 * by id and read the flowers back from the page; after a mistake they wait for the turn and for
 * the flight home before trying again.
 */
#include "core/booksystem/sceneitems/games/language/letterwordsyllable.h"
#include "core/booksystem/soundmanager.h"
#include "core/gametest.h"
#include "engine/data/utf8.h"
#include "players/language/reading.h"

namespace frostfin::language {
namespace {

using namespace testing;

std::string unspaced(std::string text) {
    std::erase(text, ' ');
    return text;
}

TEST(BeeRoundTest, TheSyllableIsALongOneAndTheLetterOneOfItsOwnAndEachGapIsFilledByItsBee) {
    // The second set holds the syllables that may be dealt, those of two characters or more.
    // Cyrillic letters and Ñ take two bytes each, so lengths must be counted in characters.
    const std::vector<std::pair<std::vector<std::string>, std::set<std::string>>> cases{
        {{"E", "LE", "FAN", "TE"}, {"LE", "FAN", "TE"}},
        {{"A", "RA", "ÑA"}, {"RA", "ÑA"}},
        {{"O", "ЛЕ", "НЁ", "НОК"}, {"ЛЕ", "НЁ", "НОК"}},
        {{"A", "B", "CD"}, {"CD"}},  // the only one that has two letters
    };
    for (const auto& [syllables, long_] : cases) {
        Word word;
        for (const auto& syllable : syllables) word.word += syllable;
        word.syllables = syllables;
        std::set<std::string> syllablesSeen, lettersSeen;
        for (int seed = 0; seed < 100; ++seed) {
            Random random(seed);
            const BeeRound round = dealBeeRound(word, random);
            const auto& [whole, syllable, letter] = round.carried;
            ASSERT_EQ(whole, word.word);
            ASSERT_THAT(long_, Contains(syllable));
            ASSERT_THAT(utf8::characters(syllable), Contains(letter));
            syllablesSeen.insert(syllable);
            // The pair is the key, so E from LE and E from TE count apart: the first word has 2 +
            // 3 + 2 = 7 pairs, and at least 6 are asked for.
            lettersSeen.insert(syllable + letter);
            EXPECT_EQ(unspaced(round.gapped[0]), std::string(utf8::length(whole), '_'));
            for (int bee : {1, 2}) {
                std::string gapped = unspaced(round.gapped[bee]);
                const auto gap = gapped.find('_');
                ASSERT_NE(gap, std::string::npos);
                EXPECT_EQ(std::ranges::count(gapped, '_'), std::ssize(utf8::characters(round.carried[bee])));
                // An underscore is one byte, so the gap's length in bytes equals the part's length
                // in characters. For НЁ, two underscores give way to four bytes. The word comes
                // back only if the gap is in one piece and in the right place.
                EXPECT_EQ(gapped.replace(gap, utf8::length(round.carried[bee]), round.carried[bee]), word.word);
            }
        }
        EXPECT_EQ(syllablesSeen, long_) << "every long syllable comes in its turn";
        EXPECT_GE(lettersSeen.size(), 2u * long_.size()) << "and every letter of it";
    }
    Word shortOnly;
    // É is two bytes but one letter, so neither syllable is long enough to deal.
    shortOnly.syllables = {"A", "É"};
    EXPECT_FALSE(hasLongSyllable(shortOnly));
    Random random(1);
    EXPECT_THROW(dealBeeRound(shortOnly, random), std::invalid_argument);
}

class BeesTest : public GameTest {
protected:
    using GameTest::GameTest;

    letterwordsyllable& game() { return child.game<letterwordsyllable>(); }
    void begin() {
        open("australia/letterwordsyllable");
        child.waitForTurn();
    }
    const letterwordsyllable::Bee& bee(int id) { return game().pPuzzlePieces.at(id - 1); }
    const letterwordsyllable::Flower& flower(int id) {
        // Bees are taken by their place in the list, but flowers are searched by id, so their
        // order does not matter; the id must be one that a flower has.
        return *std::ranges::find(game().pBlanks, id, &letterwordsyllable::Flower::pId);
    }
    void fly(int from, int to) {
        child.drag(Child::centreOf(bee(from).pImage), flower(to).spot->localToContent({}));
        child.run(200ms);
    }
};

TEST_F(BeesTest, ABeeLetGoAnywhereButOnItsOwnFlowerIsWrongAndFliesHome) {
    begin();
    child.makeMistake([&] { child.tap(bee(1).pImage); });
    child.waitForTurn();
    // The flight home is given its own time, so that the bees are in place for the next try.
    child.run(letterwordsyllable::kHome);
    child.makeMistake([&] { fly(2, 3); });
    child.waitForTurn();
    child.run(letterwordsyllable::kHome);
    for (int id : {1, 2, 3}) {
        EXPECT_NEAR(distance(bee(id).group->position(), game().pPositions[id - 1]), 0, 0.01);
        EXPECT_THAT(readGapped(flower(id).row), HasSubstr("_"));
    }
}

TEST_F(BeesTest, EachBeeFillsOnlyItsOwnFlowerAndTheThirdWinsTheRound) {
    begin();
    // Bee 1 carries the whole word, which is what every flower must read once it is filled.
    const std::string word = read(bee(1).group);
    fly(3, 3);
    EXPECT_EQ(readGapped(flower(3).row), word);
    EXPECT_THAT(readGapped(flower(1).row), HasSubstr("_"));
    EXPECT_FALSE(bee(3).plate->isVisible);
    fly(1, 1);
    EXPECT_FALSE(game().pGameFinished) << "two bees are not the round";
    fly(2, 2);
    EXPECT_TRUE(game().pGameFinished);
    for (const auto& each : game().pBlanks) EXPECT_EQ(readGapped(each.row), word);
    child.run(letterwordsyllable::kBeforeGoodAnswer + 100ms);
    EXPECT_EQ(game().pIteration, 1) << "the next round comes after the base's own pause";
    child.waitForTurn();
    EXPECT_EQ(game().pIteration, 2);
}

class BeesLanguageTest : public WithParamInterface<const char*>, public BeesTest {
protected:
    BeesLanguageTest() : BeesTest({.language = GetParam()}) {}
};

// What is seen of the canvas at any shape of the screen, and a bee's flight over it.
constexpr Rect kSeen{30, 105, 1302, 855};

TEST_P(BeesLanguageTest, EveryWordIsSpokenAndItsBeesAndFlowersFitThePage) {
    begin();
    EXPECT_GE(game().pDiccionary.items().size(), 20u);
    for (const Word& word : game().pDiccionary.items()) {
        EXPECT_TRUE(files().exists(speechPath("books/common/speech/", word.audio.at(0)))) << word.word;
        game().nextIteration();
        child.run(100ms);
        for (const auto& bee : game().pPuzzlePieces) {
            const Rect seen = bee.group->contentBounds();
            // kSeen is in the canvas's own units, so the bee's bounds are brought into the game
            // group's coordinates before they are compared.
            const Point topLeft = game().pGameGroup->contentToLocal({seen.left, seen.top}),
                        bottomRight = game().pGameGroup->contentToLocal({seen.right, seen.bottom});
            const Rect canvas{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
            EXPECT_TRUE(canvas.left >= kSeen.left && canvas.right <= kSeen.right) << read(bee.group);
        }
        for (const auto& flower : game().pBlanks) {
            const double room = flower.group->contentBounds().width();
            EXPECT_LE(flower.row->contentBounds().width(), room) << readGapped(flower.row);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, BeesLanguageTest, Values("en", "es", "pt", "it", "de", "ru"));

}  // namespace
}  // namespace frostfin::language
