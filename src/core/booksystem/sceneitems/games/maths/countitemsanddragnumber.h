// Count the rows: each row of a board shows its own number of things, and the child drags the number that says how
// many onto each row's spot, then presses the check button.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::maths {

class countitemsanddragnumber : public gameabstract {
public:
    struct Row {
        Ref<Group> group;  // its origin is the middle of its background
        std::vector<Ref<Image>> objects;
        Ref<DisplayObject> spot;
    };
    struct Numeral {
        Ref<Group> face;
        Ref<simpletext> pText;
    };

    countitemsanddragnumber() : gameabstract("maths.countitemsanddragnumber") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Row> pRows;  // from the top
    std::vector<Numeral> pNumbers;

private:
    void nextIteration() override;
    void checkResult() override;
    void addRow(std::size_t index, int count);
    void addNumber(std::size_t row, int count, Point home);
    void endIterationAnimation();

    std::vector<XmlNode> pObjects;  // the kinds, shuffled once
    std::size_t pObjectsCursor = 0;
    std::vector<Point> pHomes;
    std::vector<Color> pColors;
    Ref<Group> pBlock;
    DropTargets pBoard{*this, boardRules()};

    DropTargets::Rules boardRules();
};

}  // namespace frostfin::maths
