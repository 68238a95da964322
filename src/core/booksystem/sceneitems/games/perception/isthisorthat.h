// This or that: one thing is shown, and the child taps the button of the group that it belongs to. The same thing
// stays until it is put in its group.
#pragma once

#include "core/booksystem/sceneitems/games/common/optionrow.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::perception {

class isthisorthat : public gameabstract {
public:
    struct Button {
        Ref<Image> face;
        std::string pGroup;
    };

    isthisorthat() : gameabstract("perception.isthisorthat") {}
    Ref<Group> build(const ItemSource& source) override;

    Ref<Image> pObject;  // the thing shown
    std::vector<Button> pButtons;

private:
    void nextIteration() override;

    std::vector<XmlNode> pObjectsXML;  // shuffled once, then shown in turn
    std::size_t pIndex = 0;
    std::vector<XmlNode> pButtonsXML;
    Point pObjectPlace;
    std::unique_ptr<OptionRow> pOptions;
};

}  // namespace frostfin::perception
