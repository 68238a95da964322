// Build the word: a pictured word is spoken, and the child drags its syllables into a row of blanks.
#pragma once

#include "core/booksystem/sceneitems/games/language/blanksgame.h"

namespace frostfin::language {

class createwordfromsyllables : public blanksgame {
public:
    createwordfromsyllables() : blanksgame("language.createwordfromsyllables", {.pivot = Pivot::backToCentre}) {}
    Ref<Group> build(const ItemSource& source) override;

    Ref<Image> pObjectImage;

private:
    void dealRound() override;
    void showPicture();
    void layBlanks();
    void dealPieces();
    void playAudio() const { speak(pWord); }

    std::vector<Point> pPositions;
    Word pWord;
};

}  // namespace frostfin::language
