// Choose the door: a sum is shown over a row of numbered doors.
// The door that the child taps swings open, and the one with the result has someone hiding behind it.
#pragma once

#include "core/booksystem/sceneitems/games/common/optionrow.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/maths/operations.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::maths {

class choosedoor : public gameabstract {
public:
    struct Door {
        Ref<Group> group;
        Ref<Image> leaf;
        Ref<simpletext> number;
        bool pIsSolution = false;
    };

    choosedoor();
    Ref<Group> build(const ItemSource& source) override { return beforeBuild(source); }

    std::vector<Door> pButtons;
    Ref<simpletext> pStatement;
    Ref<Image> pObject;

private:
    void customStartGame() override { pGenerator.clear(); }
    void nextIteration() override;
    void clearBoard();
    void addDoor(const XmlNode& element, int number, bool isSolution);
    void hideObjectBehind(const Door& door);

    void open(const Door& door);
    void swing(const Door& door, double opening, TweenTo how);

    OperationGenerator pGenerator{RepeatRule::sameResultOfAnAddition};
    OptionRow pDoors;  // the faces are the doors' groups
};

}  // namespace frostfin::maths
