// What the search games share, in which the child taps, among buttons spread over the page, each one that answers
// what the statement shows: the statement, one button a position in a new order every round, and the marks and
// verdicts of the taps.
#pragma once

#include "core/booksystem/sceneitems/games/common/optionrow.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::language {

class buttonsgame : public gameabstract {
public:
    struct Button {
        Ref<Group> face;  // centred on its position
        Ref<simpletext> label;
        bool pIsSolution = false;
        bool pFound = false;
    };
    struct Shown {
        std::string text;
        bool isSolution = false;
        bool mirroredX = false, mirroredY = false;
    };

    Ref<simpletext> pStatement;
    std::vector<Button> pButtons;  // in the order in which they were dealt
    std::vector<Point> pPositions;

protected:
    buttonsgame(std::string gameModule, OptionRow::Rules rules = {});

    /// The first step of build(): the base's, then the positions of the list.
    void buildButtons(const ItemSource& source, const std::string& positions);
    /// In the item's colour, unless one is given.
    void showStatement(const std::string& text, std::optional<Color> color = {});
    /// Removes the round before, and puts one button on each position, in a new order, as far as there are any.
    void dealButtons(const std::vector<Shown>& shown);
    void clearRound();
    /// A colour of the item's list, drawn at random; none when it has no list.
    std::optional<Color> randomColor() const;

    bool isAllFound() const;
    /// A solution was tapped: it is marked found. The game says what follows.
    virtual void onSolution(Button& button) = 0;
    virtual void onMistake(Button& button) = 0;
    /// Any button was tapped, before its verdict.
    virtual void onPicked(std::size_t /*button*/) {}

    std::vector<Color> pColors;
    /// Where the hint's fingertip touches the solution, as shares of the button's size from its middle. Low, the hand
    /// hangs below a long word rather than over it, where there is room beneath.
    Point pHintAt{0.04, -0.15};

private:
    Ref<Group> newButton(const Shown& shown, Point position);
    void pointAtSolution();
    void markFound(Button& button);

    OptionRow pRow;
};

}  // namespace frostfin::language
