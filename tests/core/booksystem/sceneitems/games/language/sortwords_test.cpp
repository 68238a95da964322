/*
 * Tests the letter-shuffling rules by themselves over many random seeds, then plays the spelling
 * game by dragging letters along its row. A shuffled order is a list of places in the word, one
 * for each slot, and it is compared by the text it spells. In the game tests begin must come
 * first, since it gets past the spoken instruction before deal replaces the dictionary with a
 * single word.
 */
#include "core/booksystem/sceneitems/games/language/sortwords.h"
#include "core/booksystem/soundmanager.h"
#include "core/gametest.h"
#include "engine/data/utf8.h"
#include "players/language/reading.h"

namespace frostfin::language {
namespace {

using namespace testing;

TEST(SortWordsRulesTest, OnlyAWordThatFitsAndHasTwoDifferentLettersIsDealtAndNeverInOrder) {
    // Both limits are inclusive: three letters fit a window from 3 to 3.
    EXPECT_TRUE(canBeShuffled("OSO", 3, 3));
    EXPECT_TRUE(canBeShuffled("ЁЖИК", 4, 4)) << "letters, not bytes, are counted";
    EXPECT_FALSE(canBeShuffled("ЁЖИК", 5, 7));
    EXPECT_FALSE(canBeShuffled("AAA", 1, 7));
    EXPECT_FALSE(canBeShuffled("A", 0, 7));
    for (const std::string word : {"OSO", "ANANAS", "GATO", "ЁЖИК", "AB"}) {
        const auto letters = utf8::characters(word);
        int spelledAnyway = 0;
        for (int seed = 0; seed < 100; ++seed) {
            Random random(seed);
            const auto order = shuffleLetters(letters, random);
            // No order comes back when the shuffled letters still spell the word, so the caller
            // has to be ready for an empty result.
            if (!order) {
                ++spelledAnyway;
                continue;
            }
            std::string shown;
            // Each entry names the letter to show in that slot: 1, 0, 2 turns OSO into SOO.
            for (const std::size_t place : *order) shown += letters[place];
            EXPECT_NE(shown, word);
            std::vector<std::size_t> sorted = *order;
            // Sorted, the places must read 0, 1, 2 and so on, which proves that no letter was lost
            // or used twice.
            std::ranges::sort(sorted);
            for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], i);
        }
        if (word == "OSO") {
            EXPECT_GT(spelledAnyway, 0) << "the two O's changing places still spells it";
        } else if (word != "ANANAS") {
            // With all letters different, only the untouched order spells the word, so a single
            // empty result would mean that order had come up. ANANAS repeats letters and may spell
            // itself by chance, so nothing is asked of it.
            EXPECT_EQ(spelledAnyway, 0) << word;
        }
        std::string swapped;
        // This order needs no random source and is not optional, so it has to differ from the word
        // by itself.
        for (const std::size_t place : neighboursSwapped(letters)) swapped += letters[place];
        EXPECT_NE(swapped, word);
    }
}

class SortWordsTest : public GameTest {
protected:
    using GameTest::GameTest;

    sortwords& game() { return child.game<sortwords>(); }
    void begin() {
        open("europe/sortwords");
        child.run(1500ms);
        child.tap(game().pPlayButton);  // the word is spoken when it is dealt, after the instruction
        child.waitForTurn();
    }
    void move(std::size_t from, std::size_t to) {
        const auto& slots = game().pRow->slots();
        child.drag(game().pGameGroup->localToContent(slots[from]), game().pGameGroup->localToContent(slots[to]));
        child.run(300ms);
    }
    void deal(const std::string& text) {
        // The copied entry keeps its audio, so the made-up text is still dealt with an existing
        // recording.
        Word word = game().pDiccionary.front();
        word.word = text;
        game().pDiccionary = {word};
        game().pIteration = 0;
        game().nextIteration();
        child.run(100ms);
    }
};

TEST_F(SortWordsTest, EqualLettersStandForEachOtherAndTheSpelledWordWinsTheRound) {
    begin();
    deal("OSO");
    // The letters are shuffled as SOO or OOS, whichever the random source gives.
    if (game().shownWord() == "SOO") move(0, 2);
    ASSERT_EQ(game().shownWord(), "OOS");
    EXPECT_FALSE(game().pGameFinished);
    // OOS becomes OSO whether the first or the second O goes to the last slot.
    move(1, 2);  // either O will do at the end
    EXPECT_EQ(game().shownWord(), "OSO");
    EXPECT_TRUE(game().pGameFinished);
    child.run(sortwords::kBeforeGoodAnswer + gameabstract::kAnswerPause + 100ms);
    // deal leaves the game on iteration 1, so 2 means the win led to exactly one new round.
    EXPECT_EQ(game().pIteration, 2);
}

TEST_F(SortWordsTest, AWindowThatNoWordFitsDealsNothing) {
    begin();
    // Raising the lower limit in every puzzle leaves no word to choose, and nextIteration must
    // still return.
    for (XmlNode puzzle : game().pItemXML.children("puzzles", "puzzle")) puzzle.setProperty("minletters", "30");
    game().pIteration = 0;
    game().nextIteration();
    EXPECT_THAT(game().pPuzzlePieces, IsEmpty());
}

class SortWordsLanguageTest : public WithParamInterface<const char*>, public SortWordsTest {
protected:
    SortWordsLanguageTest() : SortWordsTest({.language = GetParam()}) {}
};

TEST_P(SortWordsLanguageTest, EveryWordIsSpokenAndItsRowFitsThePage) {
    begin();
    EXPECT_GE(game().pDiccionary.size(), 40u);
    // The copy keeps the loop valid while deal replaces the dictionary, and it still holds each
    // word's own recording.
    for (const Word& word : std::vector(game().pDiccionary)) {
        EXPECT_TRUE(files().exists(speechPath("books/common/speech/", word.audio.at(0)))) << word.word;
        deal(word.word);
        const auto& slots = game().pRow->slots();
        const double half = game().pItemXML.required("squarebg").requiredNumber("width") / 2;
        // Slots are centres, so half a square is added on each side. For a square 100 wide, the
        // first centre must be at 80 or beyond and the last at 1252 at most.
        EXPECT_TRUE(slots.front().x - half >= 30 && slots.back().x + half <= 1302) << word.word;
    }
}

INSTANTIATE_TEST_SUITE_P(All, SortWordsLanguageTest, Values("en", "es", "pt", "it", "de", "ru"));

}  // namespace
}  // namespace frostfin::language
