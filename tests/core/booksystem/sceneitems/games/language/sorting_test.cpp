/*
 * Checks the alphabetical order rules on plain word lists, then plays the column-sorting game
 * through drags and reads back the column, the finished flag and the coins. The fixture opens the
 * page first; deal then swaps in chosen words and restarts the round, so begin has to run before
 * deal or move. Slots are numbered from 0 at the top of the column.
 */
#include "core/booksystem/sceneitems/games/language/alphabetical.h"
#include "core/booksystem/sceneitems/games/language/sortalphabetically.h"
#include "core/gametest.h"
#include "core/usersmanagement/usersmanager.h"
#include "players/language/reading.h"

namespace frostfin::language {
namespace {

using namespace testing;

TEST(AlphabeticalTest, AccentsAreSetAsideButÑAndЁAreLettersOfTheirOwn) {
    const std::vector<std::vector<std::string>> ordered{
        {"ÁGUILA", "BÚHO", "ZORRO"},
        {"NUBE", "ÑANDÚ", "OSO"},
        {"LEÓN", "LEOPARDO", "LOBO"},  // ó counts as o
        {"ЕЖ", "ЁЛКА", "ЖУК"},
        {"ИВА", "ЙОГУРТ", "КОТ"},
        {"bär", "Biene", "BIRNE"},
        {"PAN", "PANDA"},  // a word before a longer one that begins with it
        {"Straße", "STRASSE", "STRAUSS"},
    };
    for (const auto& words : ordered) {
        EXPECT_TRUE(isAlphabetical(words)) << words.front();
        // Neighbours are also compared in reverse, because a check that accepted every order would
        // pass the line above. Of bär and Biene, only bär may come first.
        for (std::size_t i = 1; i < words.size(); ++i) EXPECT_FALSE(comesBefore(words[i], words[i - 1])) << words[i];
    }
    EXPECT_TRUE(isAlphabetical({"ÉLAN", "ELAN"}) && isAlphabetical({"ELAN", "ÉLAN"})) << "equal either way round";
    EXPECT_FALSE(isAlphabetical({"ZORRO", "ÁGUILA"}));
    // If Ё counted as Е, the two words would be equal and this order would pass as well.
    EXPECT_FALSE(isAlphabetical({"ЁЖ", "ЕЖ"}));
}

class SortAlphabeticallyTest : public GameTest {
protected:
    using GameTest::GameTest;

    sortalphabetically& game() { return child.game<sortalphabetically>(); }
    void begin() {
        open("southam/sortalphabetically");
        child.waitForTurn();
    }
    void move(std::size_t from, std::size_t to) {
        const auto& slots = game().pRow->slots();
        child.drag(game().pGameGroup->localToContent(slots[from]), game().pGameGroup->localToContent(slots[to]));
        // Lets the dropped piece and those it pushes aside settle before the column is read.
        child.run(300ms);
    }
    /// Deals a column of these words, in this order from the top.
    void deal(const std::vector<std::string>& shown) {
        std::vector<Word> words;
        for (const auto& text : shown) {
            // Copying an entry the game already holds keeps its other fields filled; only the text
            // changes.
            Word word = game().pDiccionary.items().front();
            word.word = text;
            words.push_back(word);
        }
        game().pDiccionary = WordPool(words);
        // The count goes into every puzzle, so it does not matter which one the round is taken
        // from.
        for (XmlNode puzzle : game().pItemXML.children("puzzles", "puzzle"))
            puzzle.setProperty("numwords", std::to_string(shown.size()));
        game().pIteration = 0;
        game().nextIteration();
        child.run(100ms);
    }
};

TEST_F(SortAlphabeticallyTest, ADropInsertsThePieceAndTheColumnInOrderPaysEachWord) {
    begin();
    EXPECT_FALSE(game().isFinished()) << "a column is never dealt in order";
    const std::vector<std::string> before = game().shownOrder();
    move(0, 0);
    EXPECT_EQ(game().shownOrder(), before) << "back on its own slot, nothing moves";

    // The test does not rely on the order the column comes out in: it deals again until the top
    // slot shows the word of the last piece in pPuzzlePieces.
    deal({"ZORRO", "ÁGUILA", "OSO", "ÑANDÚ"});
    while (game().shownOrder().front() != game().pPuzzlePieces.back().word) deal({"ZORRO", "ÁGUILA", "OSO", "ÑANDÚ"});
    std::vector<std::string> column = game().shownOrder();
    move(0, 2);  // the top word to the third slot: the second and third move up
    // Mirrors the insertion on the copy: a, b, c, d becomes b, c, a, d, and the fourth word stays
    // put.
    std::rotate(column.begin(), column.begin() + 1, column.begin() + 3);
    EXPECT_EQ(game().shownOrder(), column);

    const int coins = gUsersManager->getCurrentUserCoins();
    // Each pass puts the right word into the first wrong slot. From ZORRO, ÁGUILA, OSO, ÑANDÚ the
    // moves are 1 to 0, 3 to 1 and 3 to 2. The inner search has no bound of its own: it relies on
    // an unfinished column differing from the sorted one somewhere.
    while (!game().isFinished()) {
        const auto shown = game().shownOrder();
        const std::vector<std::string> sorted{"ÁGUILA", "ÑANDÚ", "OSO", "ZORRO"};
        std::size_t wrong = 0;
        while (shown[wrong] == sorted[wrong]) ++wrong;
        move(std::ranges::find(shown, sorted[wrong]) - shown.begin(), wrong);
    }
    EXPECT_THAT(game().shownOrder(), ElementsAre("ÁGUILA", "ÑANDÚ", "OSO", "ZORRO"));
    EXPECT_TRUE(game().pGameFinished);
    // The coins are compared only after this second, which leaves time for all four words to be
    // paid.
    child.run(1s);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins + 4 * sortalphabetically::kCoinsPerWord);
}

TEST_F(SortAlphabeticallyTest, TwoEqualWordsStandEitherWayRound) {
    begin();
    deal({"OSO", "OSO", "ABEJA"});
    if (game().shownOrder().front() != "ABEJA") move(std::size_t(2), 0);
    if (!game().pGameFinished) move(1, 1);
    // With ABEJA on top, either OSO may stand second, so the order check must accept equal
    // neighbours.
    EXPECT_TRUE(game().pGameFinished);
}

class SortAlphabeticallyLanguageTest : public WithParamInterface<const char*>, public SortAlphabeticallyTest {
protected:
    // GetParam can be used this early because googletest sets the parameter before it constructs
    // the fixture.
    SortAlphabeticallyLanguageTest() : SortAlphabeticallyTest({.language = GetParam()}) {}
};

TEST_P(SortAlphabeticallyLanguageTest, EveryWordFitsItsPiece) {
    begin();
    EXPECT_GE(game().pDiccionary.items().size(), 40u);
    const double width = game().pItemXML.required("squarebg").requiredNumber("width");
    // Walks over a copy, because deal replaces pDiccionary while the loop is running.
    for (const Word& word : std::vector(game().pDiccionary.items())) {
        deal({word.word, "A"});
        for (const auto& piece : game().pPuzzlePieces) {
            const Rect text = textsIn(piece.group).back()->contentBounds(), tile = piece.group->contentBounds();
            EXPECT_TRUE(text.right <= tile.right && text.left >= tile.left) << word.word;
            // A piece may stretch for a long word, but to no more than one and a half times the
            // width given for squarebg.
            EXPECT_LE(piece.group->contentBounds().width(), width * 1.5);
        }
    }
}

TEST_P(SortAlphabeticallyLanguageTest, AWordIsWrittenSmallButAGermanNounKeepsItsCapital) {
    begin();
    // É shows that the change of case reaches beyond plain ASCII letters, while piece.word keeps
    // the capitals it was dealt with.
    deal({"ÉLAN", "ZEBRA"});
    const bool german = std::string_view(GetParam()) == "de";
    for (const auto& piece : game().pPuzzlePieces) {
        const std::string shown = textsIn(piece.group).back()->text();
        EXPECT_EQ(shown, piece.word == "ZEBRA" ? (german ? "Zebra" : "zebra") : (german ? "Élan" : "élan"));
    }
}

INSTANTIATE_TEST_SUITE_P(All, SortAlphabeticallyLanguageTest, Values("en", "es", "pt", "it", "de", "ru"));

}  // namespace
}  // namespace frostfin::language
