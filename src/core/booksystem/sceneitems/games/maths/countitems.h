// Count the items: some of a scene's things show, and the child taps the number that says how many there are.
// Each puzzle is a scene of its own things at their own places.
#pragma once

#include "core/booksystem/sceneitems/games/common/optionrow.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::maths {

class countitems : public gameabstract {
public:
    struct Numeral {
        Ref<Group> face;
        Ref<simpletext> pText;
    };

    countitems() : gameabstract("maths.countitems") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Ref<Image>> pObjects;  // of the scene dealt, shown or not
    std::vector<Numeral> pNumbers;

private:
    void nextIteration() override;
    void clearBoard();

    std::vector<Point> pNumbersPositions;
    std::unique_ptr<OptionRow> pOptions;
};

}  // namespace frostfin::maths
