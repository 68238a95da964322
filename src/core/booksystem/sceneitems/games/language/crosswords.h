// Word search: a few words, each with its picture, wait beside a grid of letters in which they are hidden. The
// child finds one by swiping across its letters; a found word is spoken and pays, and when all are found the
// round is won.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/words.h"
#include "core/booksystem/sceneitems/games/language/wordsearch.h"

namespace frostfin {
class simpletext;
}

namespace frostfin::language {

class crosswords : public gameabstract {
public:
    static constexpr int kCoinsPerWord = 10;

    struct WordToFind {
        Ref<Group> group;  // the picture and the word
        Ref<simpletext> label;
        Word pText;
        std::vector<Cell> cells;
        bool pFound = false;
    };
    struct Square {
        Ref<Group> group;
        Ref<Image> background;
        Ref<simpletext> pLetterObject;
        Cell cell;
        std::string pLetter;   // lower case
        bool pLocked = false;  // part of a found word
    };

    crosswords() : gameabstract("language.crosswords") {}
    Ref<Group> build(const ItemSource& source) override;

    Square& squareAt(Cell cell) { return pSquares.at(cell.row * pGrid.columns + cell.column); }

    std::vector<Word> pDiccionary;
    std::size_t pIndex = 0;
    std::vector<Point> pPositions;
    std::vector<WordToFind> pWordsToFind;
    Ref<Group> pBoard;
    std::vector<Square> pSquares;
    WordGrid pGrid;
    std::vector<std::size_t> pTouchedWord;  // the squares of the selection, in order

private:
    void nextIteration() override;
    void clearRound();
    void dealWords();
    void buildGrid();
    void pointHint();
    bool onTouchSquare(std::size_t index, const Touch& touch);
    bool onGameGroupTouch(const Touch& touch);
    void judge();
    void find(WordToFind& word);
    bool isSelectable(const Square& square) const;
    void untouchFreeSquares();

    bool pSelecting = false;
};

}  // namespace frostfin::language
