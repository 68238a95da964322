/*
 * Tests how words are hidden in a letter grid and picked from a cycle, then plays the word search
 * by swiping over squares. Cells and directions are given as row, then column. The game fixture
 * overwrites the dealt round with words at known cells, so every swipe has a known reading. A
 * selection is judged by the letters it spells in the order of the swipe.
 */
#include "core/booksystem/sceneitems/games/language/crosswords.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/gametest.h"
#include "engine/data/utf8.h"

namespace frostfin::language {
namespace {

using namespace testing;

TEST(WordSearchTest, DirectionsComeInTheirOrder) {
    // The order of the list is part of what is checked. Without flags a word can only run to the
    // next row or to the next column.
    EXPECT_THAT(directionsOf(false, false), ElementsAre(Direction{1, 0}, Direction{0, 1}));
    EXPECT_THAT(directionsOf(true, true),
                ElementsAre(Direction{1, 0}, Direction{0, 1}, Direction{1, 1}, Direction{1, -1}, Direction{-1, 0},
                            Direction{0, -1}, Direction{-1, -1}, Direction{-1, 1}));
}

TEST(WordSearchTest, WordsLieInStraightLinesWithoutCrossingOrAreLeftOutWhenTheyCannot) {
    // The seven letters of panther fit only along the longer side of the 6 by 7 grid, and лось and
    // bär take more bytes than squares.
    const std::vector<std::string> words{"лось", "bär", "cat", "panther", "ant"};
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        // The two remainders bring up all four combinations of the flags within the first four
        // seeds.
        WordGrid grid = hideWords(words, 6, 7, directionsOf(seed % 2, seed % 3 == 0), random);
        ASSERT_EQ(grid.words.size(), 5u);
        std::set<std::pair<int, int>> taken;
        for (const HiddenWord& hidden : grid.words) {
            const auto letters = utf8::characters(hidden.word);
            ASSERT_EQ(hidden.cells.size(), letters.size());
            for (std::size_t i = 0; i < letters.size(); ++i) {
                EXPECT_EQ(grid.at(hidden.cells[i]), letters[i]);
                // The insertion fails if an earlier word already holds the cell, even where both
                // would need the same letter.
                EXPECT_TRUE(taken.insert({hidden.cells[i].row, hidden.cells[i].column}).second) << "words never cross";
            }
            // Reads the step from the first two cells, so each word here must have at least two
            // letters.
            const Direction step{hidden.cells[1].row - hidden.cells[0].row,
                                 hidden.cells[1].column - hidden.cells[0].column};
            EXPECT_THAT(directionsOf(seed % 2, seed % 3 == 0), Contains(step));
        }
        fillEmptySquares(grid, fillAlphabet("ru"), random);
        // An empty string marks a square without a letter, and none may be left after filling.
        for (const auto& row : grid.letters) EXPECT_THAT(row, Each(Not(IsEmpty())));
    }
    Random random(1);
    // Seven letters do not fit in five columns and rows; three words of four do not fit in a row of four.
    EXPECT_THAT(hideWords({"cat", "panther"}, 5, 5, directionsOf(false, false), random).words,
                ElementsAre(Field(&HiddenWord::word, "cat")));
    EXPECT_THAT(hideWords({"bear", "lion", "duck"}, 1, 4, directionsOf(false, true), random).words, SizeIs(1));
    EXPECT_THAT(hideWords({"bear"}, 2, 2, directionsOf(false, false), random).words, IsEmpty());
}

TEST(WordSearchTest, ThePickEndsAfterAWholeTurnWithoutAWordThatFits) {
    const std::vector<std::string> cycle{"elephant", "cat", "giraffe", "ox"};
    std::size_t cursor = 0;
    // Only cat and ox have at most three letters. From 0 the pick skips elephant, takes 1, skips
    // giraffe, takes 3, then goes round to 1 again.
    EXPECT_THAT(pickWords(cycle, cursor, 3, 3), ElementsAre(1, 3, 1)) << "a short cycle deals a word twice";
    // The cursor carries over from the call before: it now stands at 2, so ox comes first.
    EXPECT_THAT(pickWords(cycle, cursor, 2, 3), ElementsAre(3, 1));
    // No word has a single letter, so the pick has to stop by itself after one turn.
    EXPECT_THAT(pickWords(cycle, cursor, 4, 1), IsEmpty());
    EXPECT_THAT(pickWords({}, cursor, 4, 9), IsEmpty());
}

class WordSearchGameTest : public GameTest {
protected:
    WordSearchGameTest() : game((open("africa/crosswords"), child.game<crosswords>())) { child.waitForTurn(); }

    Point centreOf(Cell cell) { return Child::centreOf(game.squareAt(cell).background); }
    void swipe(const std::vector<Cell>& cells) {
        std::vector<Point> path;
        for (const Cell cell : cells) path.push_back(centreOf(cell));
        child.trace(path, 120ms);
        child.run(100ms);
    }
    bool isTinted(Cell cell) { return game.squareAt(cell).background->tint != kWhite; }
    /// Deals these words, hidden where they are said to lie, in a grid of otherwise x's.
    void deal(const std::vector<HiddenWord>& words) {
        WordGrid& grid = game.pGrid;
        for (auto& square : game.pSquares) square.pLetter = "x";
        for (std::size_t i = 0; i < game.pWordsToFind.size(); ++i) {
            auto& word = game.pWordsToFind[i];
            // Words beyond those given count as found already, so the round can be won with the
            // given ones alone.
            word.pFound = i >= words.size();
            if (word.pFound) continue;
            word.label->changeText(words[i].word);
            word.cells = words[i].cells;
            for (std::size_t k = 0; k < word.cells.size(); ++k)
                game.squareAt(word.cells[k]).pLetter = utf8::characters(words[i].word)[k];
        }
        // The squares are redrawn once all letters are set, so the page shows what the selection
        // will be read from.
        for (auto& square : game.pSquares) square.pLetterObject->changeText(square.pLetter);
        grid.words = words;
    }

    crosswords& game;
};

TEST_F(WordSearchGameTest, AWordFoundOnAnotherHiddenWordsSquaresLeavesThemToIt) {
    deal({{"ant", {{5, 0}, {5, 1}, {5, 2}}}, {"pants", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}}});
    // Reads a and x, which is no word.
    swipe({{0, 1}, {1, 1}});
    EXPECT_FALSE(isTinted({0, 1})) << "a wrong selection lets its squares go";

    // The letters of ant lie inside pants, away from the cells dealt for ant, and still count.
    swipe({{0, 1}, {0, 2}, {0, 3}});
    EXPECT_TRUE(game.pWordsToFind[0].pFound) << "ant is spelt in pants";
    EXPECT_TRUE(isTinted({0, 2}));
    swipe({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    EXPECT_TRUE(game.pWordsToFind[1].pFound) << "the squares of an unfound word stay selectable";
}

TEST_F(WordSearchGameTest, ANewSelectionClearsWhatAnUnjudgedOneLeft) {
    deal({{"cat", {{2, 0}, {2, 1}, {2, 2}}}, {"dog", {{4, 0}, {4, 1}, {4, 2}}}});
    // As a selection lifted off the game leaves it.
    for (const Cell cell : {Cell{4, 0}, Cell{4, 1}}) {
        game.squareAt(cell).background->tint = Color{0.26, 0.66, 0.67};
        // A touched square is stored as its index counted row by row: in a grid of 7 columns, cell
        // (4, 1) is 4 * 7 + 1 = 29.
        game.pTouchedWord.push_back(static_cast<std::size_t>(cell.row * game.pGrid.columns + cell.column));
    }
    swipe({{2, 0}, {2, 1}, {2, 2}});
    EXPECT_TRUE(game.pWordsToFind[0].pFound);
    EXPECT_FALSE(isTinted({4, 0}));
    EXPECT_FALSE(isTinted({4, 1}));
    // The cleared squares must be selectable again, or dog could not be found.
    swipe({{4, 0}, {4, 1}, {4, 2}});
    EXPECT_TRUE(game.pWordsToFind[1].pFound);
}

TEST_F(WordSearchGameTest, FindingEveryWordWinsTheRound) {
    deal({{"cat", {{2, 0}, {2, 1}, {2, 2}}}});
    const int iteration = game.pIteration;
    swipe({{2, 2}, {2, 1}, {2, 0}});
    EXPECT_FALSE(game.pWordsToFind[0].pFound) << "read backwards";
    swipe({{2, 0}, {2, 1}, {2, 2}});
    EXPECT_TRUE(game.pGameFinished);
    // The win starts the next round by itself after a while, and that round must come with the
    // finished flag cleared.
    child.waitFor([&] { return game.pIteration == iteration + 1; }, "the next round");
    EXPECT_FALSE(game.pGameFinished);
}

}  // namespace
}  // namespace frostfin::language
