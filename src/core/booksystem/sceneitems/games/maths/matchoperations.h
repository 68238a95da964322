// Match the operations: a few operations stand on signs, each with a hollow, and as many stones carry their results.
// The child lays a stone into the hollow of each operation that it answers and presses the check button.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::maths {

class matchoperations : public gameabstract {
public:
    /// An operation and its hollow, or a stone and its result; the two belong together when their ids agree.
    struct Shown {
        Ref<Group> group;  // its origin is the hollow's middle, or the stone's
        Ref<simpletext> pText;
        std::string pId;
    };

    matchoperations() : gameabstract("maths.matchoperations") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Shown> pStaticObjects;   // the operations, in the round's order
    std::vector<Shown> pDinamicObjects;  // the stones, in the order of their homes

private:
    void nextIteration() override;
    void checkResult() override;
    void addOperation(const std::string& id, const std::string& text, Point place);
    void addStone(const std::string& id, const std::string& text, Point home);

    std::vector<Point> pFinalPositions, pInitialPositions;
    std::vector<XmlNode> pStoneBackgrounds;
    Point pTextOffset;
    DropTargets pBoard{*this, boardRules()};

    DropTargets::Rules boardRules();
};

}  // namespace frostfin::maths
