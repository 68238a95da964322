// Find them: a letter is shown and spoken, and the child taps every button that shows it the right way round, among
// other letters and the letter's own mirror images.
#pragma once

#include "core/booksystem/sceneitems/games/language/buttonsgame.h"
#include "core/booksystem/sceneitems/games/language/searchdeals.h"

namespace frostfin::language {

class findthem : public buttonsgame {
public:
    static constexpr Millis kWrongPause = 300ms;

    findthem() : buttonsgame("language.findthem") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Letter> pLetters;
    std::size_t pTarget = 0;  // in pLetters

    void nextIteration() override;

private:
    void onSolution(Button& button) override;
    void onMistake(Button& button) override;

    Cycle<std::size_t> pLettersXML;
};

/// The letters of the element named "letters" and the user's language, such as lettersru, or else of `letters`.
XmlNode lettersElement(const XmlNode& item, const std::string& language);

}  // namespace frostfin::language
