// Complete the word: a pictured word is written with some letters missing, and the child drags them into place.
#pragma once

#include "core/booksystem/sceneitems/games/language/blanksgame.h"
#include "core/booksystem/sceneitems/games/language/missingletters.h"

namespace frostfin::language {

class completeword : public blanksgame {
public:
    completeword() : blanksgame("language.completeword", {}) {}
    Ref<Group> build(const ItemSource& source) override;

    Ref<Image> pObjectImage;
    std::vector<Ref<Group>> pLetters;  // from left to right

private:
    void dealRound() override;
    void showSolution() override;
    void writeWord(const Letters& word);
    Letters openGaps(const Letters& word);
    void dealPieces(Letters offered);

    Letters pAllowedLetters;
    std::vector<Color> pColors;
    std::vector<Point> pPositions;
};

}  // namespace frostfin::language
