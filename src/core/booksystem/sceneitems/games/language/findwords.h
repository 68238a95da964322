// Find the words: a letter (or a syllable) is shown and spoken, and the child taps every word among the buttons that
// holds it. Each word is read aloud as it is tapped.
#pragma once

#include "core/booksystem/sceneitems/games/language/buttonsgame.h"
#include "core/booksystem/sceneitems/games/language/searchdeals.h"
#include "core/booksystem/sceneitems/games/language/words.h"

namespace frostfin::language {

class findwords : public buttonsgame {
public:
    static constexpr Millis kWrongAfter = 1500ms, kWrongPause = 300ms, kWinAfter = 1000ms;

    findwords() : buttonsgame("language.findwords") {}
    Ref<Group> build(const ItemSource& source) override;

    bool pSyllabic = false;
    std::vector<Word> pDiccionary;  // shuffled once
    Cycle<std::string> pLetters;    // letter mode: those that some word holds
    std::vector<Word> pRoundWords;  // one a button, in the order of pButtons
    std::string pAsked;

    void nextIteration() override;

private:
    void onPicked(std::size_t button) override;
    void onSolution(Button& button) override;
    void onMistake(Button& button) override;
    void speakLetter(const std::string& letter) const;

    std::size_t pCursor = 0;
    std::vector<Handle> pPendingWrongs;
};

/// The file that says a capital letter from A to Z; none for other letters or in Russian.
std::optional<std::string> letterSound(const std::string& letter, const std::string& language);

}  // namespace frostfin::language
