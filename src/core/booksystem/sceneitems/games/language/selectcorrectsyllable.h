// Choose the syllable: a pictured word is written with one syllable blanked, and the child taps, among the syllable
// buttons, the one that is missing. The picture says the word again when it is tapped.
#pragma once

#include "core/booksystem/sceneitems/games/language/buttonsgame.h"
#include "core/booksystem/sceneitems/games/language/searchdeals.h"
#include "core/booksystem/sceneitems/games/language/words.h"

namespace frostfin::language {

class selectcorrectsyllable : public buttonsgame {
public:
    static constexpr Millis kWrongPause = 300ms;

    selectcorrectsyllable() : buttonsgame("language.selectcorrectsyllable") {}
    Ref<Group> build(const ItemSource& source) override;

    WordPool pDiccionary;
    Ref<Image> pObjectImage;
    std::string pCompleteWord;
    Word pWord;

    void nextIteration() override;

private:
    void onSolution(Button& button) override;
    void onMistake(Button& button) override;
    void playAudio() const;
};

}  // namespace frostfin::language
