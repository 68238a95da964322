/*
 * Checks the rules that deal rounds for the games of finding letters, words and syllables, and
 * then the games themselves. The dealing functions are run alone over many seeds, so their limits
 * show without a page. The page tests start a game, record its right and wrong events and tap its
 * buttons, or deal through the whole list in six languages to see that the sounds exist and the
 * texts fit.
 */
#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/language/findthem.h"
#include "core/booksystem/sceneitems/games/language/findwords.h"
#include "core/booksystem/sceneitems/games/language/searchdeals.h"
#include "core/booksystem/sceneitems/games/language/selectcorrectsyllable.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/gametest.h"
#include "engine/data/utf8.h"
#include "engine/engine.h"
#include "players/language/reading.h"

namespace frostfin::language {
namespace {

using namespace testing;

constexpr char kFindWords[] = "asia/findwords";

// Only the spelling and the syllables are filled in, which is enough for the dealing functions
// tested here.
Word wordOf(const std::string& written, std::vector<std::string> syllables = {}) {
    Word word;
    word.word = written;
    word.syllables = std::move(syllables);
    return word;
}

// The order is kept, so a test can check which word leads a round.
std::vector<std::string> spellings(const std::vector<Word>& words) {
    std::vector<std::string> spelt;
    for (const Word& word : words) spelt.push_back(word.word);
    return spelt;
}

TEST(SearchDealsTest, AVowelCountsInEveryAccentedFormButNotInLowerCase) {
    // A vowel is found under its accents, as A in LEÃO, but a marked consonant is a different
    // letter, so ÑU holds no N. Cake fails because its e is in lower case, and the Russian Ё does
    // not count as Е.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"LEÃO", "A", true},     {"LIMÕES", "O", true}, {"BÄR", "A", true},   {"CAFÉ", "E", true},
        {"PINGÜINO", "U", true}, {"MAÏS", "I", true},   {"ÁRBOL", "B", true}, {"MIEL", "A", false},
        {"Cake", "E", false},    {"ÑU", "N", false},    {"ЛЕВ", "Е", true},   {"ЁЖ", "Е", false},
    };
    for (const auto& [word, letter, holds] : cases)
        EXPECT_EQ(holdsLetter(word, letter), holds) << word << " " << letter;
}

TEST(SearchDealsTest, ALetterRoundLeadsWithAWordThatHoldsItAndIsShortOnAShortList) {
    const std::vector<Word> words{wordOf("CAT"), wordOf("DOG"), wordOf("FROG"), wordOf("OWL"), wordOf("BÉBÉ")};
    // Z and Q stand in no word and are dropped, and the others keep their order. E stays only
    // because of the É in BÉBÉ.
    const std::vector<std::string> letters = lettersInWords({"Z", "A", "E", "G", "Q"}, words);
    EXPECT_THAT(letters, ElementsAre("A", "E", "G"));
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        Cycle<std::string> cycle(letters, random);
        // With five words the counts 3, 5 and 8 must give 3, 5 and 5 buttons.
        for (const std::size_t count : {3, 5, 8}) {
            const WordsRound round = dealLetterRound(cycle, words, count, random);
            ASSERT_EQ(round.words.size(), std::min<std::size_t>(count, words.size()));
            // The first word has to answer the letter, or the round might have no right button.
            // For E that can only be BÉBÉ.
            ASSERT_TRUE(answersLetter(round.words.front(), round.asked)) << seed;
            const auto spelt = spellings(round.words);
            ASSERT_EQ(std::set(spelt.begin(), spelt.end()).size(), spelt.size());
        }
    }
}

TEST(SearchDealsTest, ASyllableRoundShowsTheTargetAndTheWordsAfterItAndThenPassesOneOver) {
    std::vector<Word> words;
    for (const char* each : {"CA-SA", "PE-RRO", "GA-TO", "SO-PA", "TO-RO", "LU-NA", "MA-NO", "PA-TO"}) {
        const auto syllables = explode(each, "-");
        words.push_back(wordOf(syllables[0] + syllables[1], syllables));
    }
    Random random(1);
    std::size_t cursor = 0;
    // The cursor is passed by reference and moves on with each deal, so the second call continues
    // where this one stopped.
    WordsRound round = dealSyllableRound(words, cursor, 6, random);
    EXPECT_THAT(spellings(round.words), ElementsAre("CASA", "PERRO", "GATO", "SOPA", "TORO", "LUNA"));
    // The target is the first word shown, CASA, so the syllable asked for is CA or SA.
    EXPECT_THAT(words[0].syllables, Contains(round.asked));
    round = dealSyllableRound(words, cursor, 6, random);
    // The first round used the words 0 to 5 and one more, MANO at 6, is passed over. The target is
    // therefore PATO at 7, and the list wraps round to CASA and the four words after it.
    EXPECT_THAT(spellings(round.words), ElementsAre("PATO", "CASA", "PERRO", "GATO", "SOPA", "TORO"));
    // A list shorter than the buttons shows each word once.
    cursor = 0;
    EXPECT_THAT(dealSyllableRound({words[0], words[1]}, cursor, 6, random).words, SizeIs(2));
}

TEST(SearchDealsTest, LettersAreMirroredAsTheFriendlyFactorSaysAndNoWrongButtonLooksRight) {
    const std::vector<Letter> letters{{.text = "R", .flipsHorizontally = true},
                                      {.text = "A"},
                                      {.text = "F", .flipsHorizontally = true, .flipsVertically = true},
                                      {.text = "A"}};
    // Each deal is for six buttons, with the number of right ones between least and most. The
    // tests use the factor 1 for no mirroring at all and 101 for mirroring wherever a letter
    // allows it.
    const auto deal = [&](std::size_t target, int least, int most, int friendly, Random& random) {
        return dealLetters(letters, target, 6, {.minCorrect = least, .maxCorrect = most, .friendlyFactor = friendly},
                           random);
    };
    const auto mirrored = [](const ShownLetter& shown) { return shown.mirroredX || shown.mirroredY; };
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        const auto never = deal(0, 2, 2, 1, random);
        ASSERT_EQ(std::ranges::count_if(never, &ShownLetter::isSolution), 2);
        ASSERT_TRUE(std::ranges::none_of(never, mirrored));
        // Without mirrors a wrong button that shows R would look just like a right one, so it has
        // to show another letter.
        for (const ShownLetter& shown : never) ASSERT_TRUE(shown.isSolution || letters[shown.letter].text != "R");

        // At the other extreme each wrong button shows the target itself, mirrored from left to
        // right, the one way that R allows.
        const auto always = deal(0, 1, 3, 101, random);
        const auto solutions = std::ranges::count_if(always, &ShownLetter::isSolution);
        ASSERT_TRUE(solutions >= 1 && solutions <= 3);
        for (const ShownLetter& shown : always)
            ASSERT_TRUE(shown.isSolution ? !mirrored(shown) : shown.letter == 0 && shown.mirroredX);

        // The target allows no mirror, so the others are other letters, each mirrored as it allows.
        for (const ShownLetter& shown : deal(1, 1, 1, 101, random))
            ASSERT_TRUE(shown.isSolution || (letters[shown.letter].text != "A" && mirrored(shown)));
        // Two As: neither is the other's distractor.
        for (const ShownLetter& shown : deal(3, 1, 2, 50, random)) ASSERT_EQ(shown.isSolution, shown.letter == 3);

        // Nine right buttons do not fit on six, so all six become right.
        ASSERT_THAT(deal(0, 9, 9, 50, random), Each(Field(&ShownLetter::isSolution, true)));
        // Even when no right button is asked for there must be one, or the round could not be won.
        ASSERT_THAT(deal(0, 0, 0, 50, random), Contains(Field(&ShownLetter::isSolution, true)));
    }
    // Alone and without a mirror, a letter has only its solutions.
    Random random(1);
    EXPECT_THAT(dealLetters({{.text = "A"}}, 0, 6, {.minCorrect = 2, .maxCorrect = 2}, random), SizeIs(2));
}

TEST(SearchDealsTest, AMissingSyllableIsWrittenAsAGapForEachLetterAndOfferedAmongOthers) {
    // The pool has five different syllables, CA, SA, LE, ÃO and O; the CA that comes up three
    // times counts once.
    const std::vector<Word> pool{wordOf("CASA", {"CA", "SA"}), wordOf("LEÃO", {"LE", "ÃO"}),
                                 wordOf("CACAO", {"CA", "CA", "O"})};
    // Guards against a deal that always leaves out the first syllable, which the checks inside the
    // loop would accept.
    bool sawSecond = false;
    for (int seed = 0; seed < 100; ++seed) {
        Random random(seed);
        const SyllableQuestion question = askSyllable(pool[0], pool, 4, random);
        // The gap has one underscore for each missing letter with a space between them, so CASA
        // becomes CA_ _ or _ _SA.
        ASSERT_EQ(question.shown, question.missing == 1 ? "CA_ _" : "_ _SA");
        sawSecond |= question.missing == 1;
        ASSERT_EQ(question.options.front(), pool[0].syllables[question.missing]);
        const std::set<std::string> different(question.options.begin(), question.options.end());
        ASSERT_EQ(different.size(), question.options.size());
        ASSERT_EQ(question.options.size(), 4u);  // CA or SA, and three of CA, SA, LE, ÃO, O
        // ÃO takes three bytes in UTF-8 but gets two underscores, so the gap is counted in
        // characters.
        ASSERT_THAT(askSyllable(pool[1], pool, 4, random).shown, AnyOf("LE_ _", "_ _ÃO"));
    }
    EXPECT_TRUE(sawSecond);
    // Too few different syllables give fewer options, not an endless draw.
    Random random(1);
    EXPECT_THAT(askSyllable(pool[0], {pool[0]}, 4, random).options, SizeIs(2));
}

class SearchGameTest : public GameTest {
protected:
    using GameTest::GameTest;

    // The play button and the events belong to the common base, so any of these games can be
    // started here; the type is needed only for the reference returned. The listeners come last
    // and record nothing from the start of the game.
    template <class Game>
    Game& begin(const char* name) {
        open(name);
        child.run(1500ms);
        child.tap(child.game<gameabstract>().pPlayButton);
        child.waitForTurn();
        for (const char* event : {"gameIterationOK", "gameKO"})
            child.game<gameabstract>().pDisplayGroup->addEventListener(
                event, [this](const Event& heard) { events.push_back(heard.name); });
        return child.game<Game>();
    }
    /// Deals again until the round has both kinds of button.
    template <class Game>
    void dealMixedRound(Game& game) {
        // The round is looked at before a new one is dealt, so one that is already mixed is kept.
        // The limit of 100 keeps the loop from running for ever.
        for (int tries = 0; tries < 100; ++tries) {
            const auto solutions = std::ranges::count_if(game.pButtons, &buttonsgame::Button::pIsSolution);
            if (solutions > 0 && solutions < getLength(game.pButtons)) break;
            game.nextIteration();
        }
        child.run(1s);
    }
    // The faces come in button order, and the list is empty if the round has no button of that
    // kind, so a caller that takes the front or back should deal a mixed round first.
    template <class Game>
    std::vector<Ref<Group>> buttons(Game& game, bool solutions) {
        std::vector<Ref<Group>> faces;
        for (const auto& button : game.pButtons)
            if (button.pIsSolution == solutions) faces.push_back(button.face);
        return faces;
    }
    // The copy has no box to wrap in and is made in a group of its own, so measuring it leaves the
    // page as it was.
    void expectOneLine(const Ref<Text>& text) {
        TextOptions unboxed = text->options();
        unboxed.width = 0;
        EXPECT_LE(newText(newGroup(), unboxed)->width(), text->options().width) << text->text();
    }

    std::vector<std::string> events;
};

TEST_F(SearchGameTest, FindWordsAnswersEachWrongTapLateAndDropsThoseThatAWinOvertakes) {
    findwords& game = begin<findwords>(kFindWords);
    dealMixedRound(game);
    const auto wrong = buttons(game, false);
    child.tap(wrong.front());
    // The taps are 200 ms apart and each has its own delay. At 1200 ms neither is judged and input
    // is still open; at 2200 ms both verdicts have come.
    child.run(200ms);
    child.tap(wrong.back());
    child.run(1000ms);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(game.isInputOpen());
    child.run(1000ms);
    EXPECT_THAT(events, ElementsAre("gameKO", "gameKO"));
    child.waitForTurn();

    events.clear();
    // The wrong tap is still waiting for its verdict when the right ones win the round, and that
    // verdict must then be dropped.
    child.tap(wrong.front());
    for (const auto& face : buttons(game, true)) child.tap(face);
    // The number is read before time runs on, so the loop below can tell when the next round has
    // been dealt.
    const int round = game.pIteration;
    child.run(1200ms);
    EXPECT_THAT(events, ElementsAre("gameIterationOK"));
    // No late verdict reopens the won round before the next one is dealt.
    while (game.pIteration == round) {
        EXPECT_FALSE(game.isInputOpen());
        child.run(100ms);
    }
    EXPECT_THAT(events, ElementsAre("gameIterationOK"));
}

TEST_F(SearchGameTest, FindWordsInSyllableModeTakesWordsOfItsSyllableCountAndLength) {
    findwords& game = begin<findwords>(kFindWords);
    XmlNode diccionaries = game.pItemXML.required("diccionaries");
    diccionaries.setProperty("issyllabic", "1");
    diccionaries.setProperty("wordmaxlength", "6");
    // The settings are read while a game is built, so each change to the XML needs a new item to
    // show its effect.
    const auto another = [&] { return newItem<findwords>(newGroup(), game.pItemXML, game.pResourcePath); };
    const auto syllabic = another();
    EXPECT_TRUE(syllabic->pSyllabic);
    // At least five words are required because Each would also pass on an empty list.
    EXPECT_THAT(syllabic->pDiccionary, AllOf(SizeIs(Ge(5u)), Each(Field(&Word::syllables, SizeIs(2)))));
    // The length is counted in characters and not in bytes, so an accented letter takes up one
    // place.
    for (const Word& word : syllabic->pDiccionary) EXPECT_LE(utf8::length(word.word), 6u) << word.word;
    diccionaries.setProperty("numsyllables", "3");
    EXPECT_THAT(another()->pDiccionary, Each(Field(&Word::syllables, SizeIs(3))));
}

class SearchGameLanguageTest : public WithParamInterface<const char*>, public SearchGameTest {
protected:
    // The language has to reach the base at construction, before a page is opened.
    SearchGameLanguageTest() : SearchGameTest({.language = GetParam()}) {}
};

TEST_P(SearchGameLanguageTest, FindWordsSpeaksEveryLetterAndWordAndEachFitsItsButton) {
    findwords& game = begin<findwords>(kFindWords);
    EXPECT_GE(game.pDiccionary.size(), 20u);
    for (const std::string& letter : game.pLetters.items()) {
        const auto sound = letterSound(letter, GetParam());
        // Russian has no letter sounds, so the lookup must come back empty there and must succeed
        // for each letter in the other languages.
        EXPECT_EQ(sound.has_value(), gConfig->getLanguage() != "ru") << letter;
        if (sound) {
            EXPECT_TRUE(files().exists(speechPath("books/common/speech/", *sound))) << letter;
        }
    }
    for (const Word& word : game.pDiccionary)
        EXPECT_TRUE(files().exists(speechPath("books/common/speech/", word.audio.at(0)))) << word.word;
    // As many rounds are dealt as there are words, and each must fill every button position, so no
    // place is left unmeasured.
    for (std::size_t round = 0; round < game.pDiccionary.size(); ++round) {
        game.nextIteration();
        ASSERT_EQ(game.pButtons.size(), game.pPositions.size());
        for (const auto& button : game.pButtons) expectOneLine(button.label->pMultiLineText);
    }
}

TEST_P(SearchGameLanguageTest, FindThemSpeaksEveryLatinLetterAndEachFitsItsButton) {
    findthem& game = begin<findthem>("africa/findthem");
    EXPECT_GE(game.pLetters.size(), 12u);
    for (const Letter& letter : game.pLetters) {
        // Here the sound is stored with the letter itself, and it is likewise absent only in
        // Russian.
        EXPECT_EQ(letter.audiofile.has_value(), gConfig->getLanguage() != "ru") << letter.text;
        if (letter.audiofile) {
            EXPECT_TRUE(files().exists(speechPath("books/common/speech/", *letter.audiofile))) << letter.text;
        }
    }
    for (std::size_t round = 0; round < game.pLetters.size(); ++round) {
        game.nextIteration();
        // The target is an index into the list of letters, and the statement must show that same
        // letter.
        EXPECT_EQ(game.pStatement->text(), game.pLetters[game.pTarget].text);
        ASSERT_EQ(game.pButtons.size(), game.pPositions.size());
        for (const auto& button : game.pButtons) expectOneLine(button.label->pMultiLineText);
    }
}

TEST_P(SearchGameLanguageTest, SelectSyllableSpeaksEveryWordAndItsWordAndSyllablesFitThePage) {
    selectcorrectsyllable& game = begin<selectcorrectsyllable>("southam/selectcorrectsyllable");
    EXPECT_GE(game.pDiccionary.items().size(), 20u);
    for (const Word& word : game.pDiccionary.items()) {
        EXPECT_TRUE(files().exists(speechPath("books/common/speech/", word.audio.at(0)))) << word.word;
        // With fewer than two syllables nothing of the word would be left beside the gap.
        EXPECT_THAT(word.syllables, SizeIs(AllOf(Ge(2u), Le(4u)))) << word.word;
        game.nextIteration();
        ASSERT_EQ(game.pButtons.size(), game.pPositions.size());
        for (const auto& button : game.pButtons) expectOneLine(button.label->pMultiLineText);
        expectOneLine(game.pStatement->pMultiLineText);
        // The statement is measured twice, first with the gap and then with the complete word,
        // because the two differ in width.
        game.pStatement->changeText(game.pCompleteWord);
        expectOneLine(game.pStatement->pMultiLineText);
    }
}

// Each test of the suite runs once for every language listed here.
INSTANTIATE_TEST_SUITE_P(All, SearchGameLanguageTest, Values("en", "es", "pt", "it", "de", "ru"));

}  // namespace
}  // namespace frostfin::language
