// Sort alphabetically: a column of pictured words is to be put in alphabetical order, top to bottom, by dragging
// the words up and down. Each word pays its coins when the column is in order.
#pragma once

#include "core/booksystem/sceneitems/games/common/slotrow.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/words.h"

namespace frostfin::language {

class sortalphabetically : public gameabstract {
public:
    static constexpr int kCoinsPerWord = 7;
    static constexpr Millis kCoinStagger = 150ms, kGlide = 100ms;
    static constexpr int kUsualWords = 3;

    struct Piece {
        Ref<Group> group;
        std::string word;
    };

    sortalphabetically() : gameabstract("language.sortalphabetically") {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;

    WordPool pDiccionary;
    std::vector<Piece> pPuzzlePieces;  // in alphabetical order
    std::unique_ptr<SlotRow> pRow;

    /// The words from the top down, as the column shows them.
    std::vector<std::string> shownOrder() const;
    bool isFinished() const;

private:
    Ref<Group> newPiece(const Word& word);
    void onDrop();
    void endIterationAnimation();

    bool pHintWanted = true;  // until the first round of the game's first play
};

}  // namespace frostfin::language
