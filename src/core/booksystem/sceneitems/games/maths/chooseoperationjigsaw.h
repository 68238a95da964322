// The operation jigsaw: rows of jigsaw pieces of two kinds picture different operations.
// The child touches the row that pictures the equation shown.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/maths/operations.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::maths {

class chooseoperationjigsaw : public gameabstract {
public:
    struct Row {
        Ref<Group> group;
        Operation pOperation;
        bool pIsSolution = false;
    };

    chooseoperationjigsaw() : gameabstract("maths.chooseoperationjigsaw") {}
    Ref<Group> build(const ItemSource& source) override { return beforeBuild(source); }

    std::vector<Row> pButtons;
    Ref<simpletext> pStatement;

private:
    void nextIteration() override;
    void addRow(const Operation& operation, double y);
    void addPieces(const Ref<Group>& row, const std::string& kind, int count);
    Operation chooseSolution();
    void onTouchButton(const Row& row);

    OperationGenerator pGenerator{RepeatRule::sameResultAndOperand};
    std::vector<Operation> pSolutionOperations;
};

}  // namespace frostfin::maths
