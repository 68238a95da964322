/*
 * Plays three word games with blanks to fill through simulated drags and taps, and checks where
 * pieces land, when a round is won and which words are dealt. A test opens a page by name and
 * waits for its turn before it touches anything, because the helpers act on the round that is on
 * screen. They look up blanks and pieces by index in the game's board at the moment of the call.
 * The last suite repeats its checks on all three games in six languages.
 */
#include <fmt/format.h>

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/language/completeword.h"
#include "core/booksystem/sceneitems/games/language/createwordfromsyllables.h"
#include "core/booksystem/sceneitems/games/language/dragnumbersyllables.h"
#include "core/booksystem/soundmanager.h"
#include "core/gametest.h"
#include "engine/data/utf8.h"
#include "engine/engine.h"
#include "players/language/reading.h"

namespace frostfin::language {
namespace {

using namespace testing;

constexpr char kLetters[] = "northam/completeword", kSyllables[] = "europe/createwordfromsyllables",
               kNumbers[] = "australia/dragnumbersyllables";

class BlanksGameTest : public GameTest {
protected:
    using GameTest::GameTest;

    blanksgame& game() { return child.game<blanksgame>(); }
    const DragToBlank::Blank& blank(int index) { return game().pBoard.blanks().at(index); }
    DragToBlank::Piece piece(int index) { return game().pBoard.pieces().at(index); }

    // The play button is pressed only if the game has one, after a wait of 1500 ms; with or
    // without it, the call returns once the player may move.
    void begin(const char* name) {
        open(name);
        if (game().pPlayButton) {
            child.run(1500ms);
            child.tap(game().pPlayButton);
        }
        child.waitForTurn();
    }
    // A real word from the pool is kept except for its syllables, so its spelling and sound stay
    // filled in. A pool of that single word leaves the next deal no other choice.
    void dealSyllables(std::vector<std::string> syllables) {
        Word word = game().pDiccionary.next();
        word.syllables = std::move(syllables);
        game().pDiccionary = WordPool({word});
        game().nextIteration();
    }
    // The offset is in the game group's coordinates, counted from the blank's position, and is
    // converted to content coordinates for the finger. The 600 ms afterwards let the piece settle
    // or travel home before a test looks at it.
    void put(const Ref<DisplayObject>& object, int index, Point offset = {}) {
        child.drag(Child::centreOf(object), game().pGameGroup->localToContent(blank(index).image->position() + offset));
        child.run(600ms);
    }
    bool wins() {
        child.tap(game().pCheckButton->pDisplayGroup);
        child.run(1s);
        return game().pGameFinished;
    }
    bool isHome(const DragToBlank::Piece& piece) { return distance(piece.object->position(), piece.drag->home) < 0.01; }
    /// The words that a game would deal if its item were as the page's is now.
    template <class Game>
    std::vector<Word> poolOfAnother() {
        // The filtering is done while an item is built, so a test edits the open page's XML first
        // and then calls this. The open game keeps its own pool.
        return newItem<Game>(newGroup(), game().pItemXML, game().pResourcePath)->pDiccionary.items();
    }
};

TEST(MissingLettersTest, GapsAreDistinctAllowedLettersAndAreOfferedFirst) {
    // The word holds only two of the allowed letters, А and Б, so asking for three gaps must give
    // two, one for each letter.
    const Letters word = utf8::characters("БАРАБАН"), allowed{"О", "А", "У", "Б"};
    std::set<std::size_t> everChosen;
    for (int seed = 0; seed < 100; ++seed) {
        Random random(seed);
        Letters missing;
        for (const std::size_t gap : chooseGaps(word, allowed, 3, random)) {
            missing.push_back(word[gap]);
            everChosen.insert(gap);
        }
        ASSERT_THAT(missing, UnorderedElementsAre("А", "Б"));
        // The letters that fill the gaps must head the offer; У and О, allowed but not missing,
        // come after them.
        EXPECT_THAT(offerLetters(missing, allowed, random), ElementsAre(missing[1], missing[0], "У", "О"));
        EXPECT_THAT(chooseGaps(word, allowed, 1, random), SizeIs(1));
    }
    // Counted from 0, Б stands at 0 and 4 and А at 1, 3 and 5. Р at 2 and Н at 6 are not allowed.
    // Every place must turn up over the hundred seeds, so a repeated letter may not always lose
    // its first occurrence.
    EXPECT_THAT(everChosen, ElementsAre(0, 1, 3, 4, 5));
}

TEST_F(BlanksGameTest, EqualSyllablesAreInterchangeableAndOnlyWrongOnesGoHome) {
    begin(kSyllables);
    dealSyllables({"CO", "CO", "A"});
    // Piece 1 is the second CO, yet it is right in the first blank because only the syllable
    // counts. Piece 2 is A and wrong in the second blank, so the failed check sends it alone home
    // and frees that blank.
    put(piece(1).object, 0);
    put(piece(2).object, 1);
    EXPECT_FALSE(wins());
    EXPECT_FALSE(isHome(piece(1)));
    EXPECT_TRUE(isHome(piece(2)));

    // Both COs now sit in the right blanks, but the third blank is still open, so the check must
    // not win yet.
    put(piece(0).object, 1);
    EXPECT_FALSE(wins()) << "a blank is empty";
    put(piece(2).object, 2);
    EXPECT_TRUE(wins());
}

TEST_F(BlanksGameTest, APieceTakesTheFreeBlankUnderItOrElseTheFirstWithinReach) {
    begin(kSyllables);
    dealSyllables({"A", "B", "C"});
    // Bringing blank 1 to 60 units from blank 0 puts both within reach of a single drop.
    blank(1).image->setPosition(blank(0).image->position() + Point{60, 0});
    put(piece(0).object, 1);
    EXPECT_TRUE(blank(1).pItem);
    // This drop is 110 from blank 1 and about 125 from blank 0 (the root of 60² + 110²), yet blank
    // 0 takes the piece: among blanks within reach the first in order wins, not the nearest. Blank
    // 1 is emptied by the move.
    put(piece(0).object, 1, {0, -110});
    EXPECT_TRUE(blank(0).pItem);
    EXPECT_FALSE(blank(1).pItem);

    // The piece is let go 100 from blank 0, which is taken, and 160 from blank 1, which is free
    // but too far. It neither pushes the other piece out nor jumps to the free blank.
    put(piece(1).object, 0, {-100, 0});
    EXPECT_TRUE(isHome(piece(1))) << "only a taken blank is within reach";
}

TEST_F(BlanksGameTest, ANumberThatMissesOrIsLetGoTooLateVanishes) {
    begin(kNumbers);
    const auto button = child.game<dragnumbersyllables>().pButtons.at(0);
    put(button, 0);
    // The object in the blank is a separate piece and not the button, which stays in place and is
    // pressed again below.
    const auto seated = blank(0).pItem.value().object;
    // A drop 200 above the blank is out of reach. In this game the piece is then removed and its
    // blank cleared, where a syllable would go home.
    put(seated, 0, {0, -200});
    EXPECT_TRUE(seated->isRemoved());
    EXPECT_FALSE(blank(0).pItem);

    child.press(Child::centreOf(button));
    child.slideTo(Child::centreOf(blank(0).image));
    // The game is marked finished while the finger still holds a number over an empty blank, so
    // the lift itself would have been a good drop and only its lateness can reject it.
    game().pGameFinished = true;
    child.lift();
    child.run(300ms);
    EXPECT_TRUE(game().pBoard.pieces().back().object->isRemoved());
    EXPECT_FALSE(blank(0).pItem);
}

TEST_F(BlanksGameTest, WordsThatCannotBePlayedAreLeftOut) {
    // Positions are removed from the back until the first two remain, which limits how many
    // syllables a word can have on the page.
    const auto keepTwoPositions = [this] {
        XmlNode list = game().pItemXML.required("buttonspositions");
        while (list.numChildren() > 2) list.removeChild(list.children().back());
    };
    open(kLetters);
    // A word without Z or X has no letter that may be left out, so it cannot be played.
    game().pItemXML.required("optionspositions").setProperty("letters", "Z,X");
    EXPECT_THAT(poolOfAnother<completeword>(), Each(Field(&Word::word, ContainsRegex("[ZX]"))));
    // No word contains a 7, so the pool would be empty, and that raises an error instead of giving
    // a game without words.
    game().pItemXML.required("optionspositions").setProperty("letters", "7");
    EXPECT_THROW(poolOfAnother<completeword>(), XmlError);

    open(kSyllables);
    keepTwoPositions();
    // With two positions left this game keeps only words of exactly two syllables, while the
    // number game below also accepts shorter ones.
    EXPECT_THAT(poolOfAnother<createwordfromsyllables>(), Each(Field(&Word::syllables, SizeIs(2))));
    open(kNumbers);
    keepTwoPositions();
    EXPECT_THAT(poolOfAnother<dragnumbersyllables>(), Each(Field(&Word::syllables, SizeIs(Le(2)))));
}

class BlanksGameLanguageTest : public WithParamInterface<const char*>, public BlanksGameTest {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the language can already be
    // read here and handed to the base.
    BlanksGameLanguageTest() : BlanksGameTest({.language = GetParam()}) {}

    // Laid out again with width 0 the text has no box to wrap in, so its width is that of a single
    // line and can be compared with the width of the real box.
    void expectOneLine(const Ref<Text>& text, const std::string& words) {
        TextOptions unboxed = text->options();
        unboxed.text = words;
        unboxed.width = 0;
        EXPECT_LE(newText(game().pRoundGroup, unboxed)->width(), text->options().width) << words;
    }
    void expectRoundFits() {
        constexpr double kBoardLeft = 150, kBoardRight = 800;
        // The bounds are taken before the loop below, because expectOneLine adds its measuring
        // texts to this same group and they could widen it.
        const Rect round = game().pRoundGroup->localBounds().value();
        EXPECT_TRUE(round.left >= kBoardLeft && round.right <= kBoardRight);
        for (const auto& text : textsIn(game().pGameGroup)) expectOneLine(text, text->text());
    }
};

TEST_P(BlanksGameLanguageTest, EveryWordIsSpokenHasItsPiecesAndFitsThePage) {
    for (const char* name : {kLetters, kSyllables, kNumbers}) {
        begin(name);
        // This is null for the other two games, so the checks on buttons and on the question run
        // for the number game alone.
        const auto numbers = dynamic_cast<dragnumbersyllables*>(&game());
        EXPECT_GE(game().pDiccionary.items().size(), 20u);
        for (const Word& word : game().pDiccionary.items()) {
            EXPECT_TRUE(files().exists(speechPath("books/common/speech/", word.audio.at(0))));
            game().nextIteration();
            expectRoundFits();
            // What can be placed is read from the pieces on the board and, in the number game,
            // also from its buttons. Each blank's answer must be among these, or the round could
            // not be solved.
            std::vector<std::string> offered;
            for (const auto& each : game().pBoard.pieces()) offered.push_back(read(each.object));
            if (numbers) {
                std::ranges::transform(numbers->pButtons, std::back_inserter(offered), read);
                expectOneLine(numbers->pQuestions[0].label->pMultiLineText,
                              fmt::format("{}", fmt::join(word.syllables, "-")));
            }
            EXPECT_THAT(game().pBoard.blanks(),
                        AllOf(Not(IsEmpty()), Each(Field(&DragToBlank::Blank::pId, AnyOfArray(offered)))));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, BlanksGameLanguageTest, Values("en", "es", "pt", "it", "de", "ru"));

}  // namespace
}  // namespace frostfin::language
