// Count the syllables: the child drags copies of number buttons onto the blanks beside a few pictured words.
#pragma once

#include "core/booksystem/sceneitems/games/language/blanksgame.h"

namespace frostfin::language {

class dragnumbersyllables : public blanksgame {
public:
    struct Question {
        Word word;
        Ref<simpletext> label;
    };

    dragnumbersyllables() : blanksgame("language.dragnumbersyllables", {.piecesAreCopies = true}) {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Ref<Group>> pButtons;  // for 1, 2, 3 ...
    std::vector<Question> pQuestions;  // in the order of the blanks

private:
    void dealRound() override;
    void showSolution() override;
    Ref<Group> newNumber(int number);
    void addButton(int number, Point position);
    void ask(const Word& word, const XmlNode& place);

    std::vector<Color> pColors;
};

}  // namespace frostfin::language
