// The odd one out: a row of pictures of one group, one of which has been swapped for a picture of another group,
// and the child taps the one that does not belong.
#pragma once

#include "core/booksystem/sceneitems/games/common/optionrow.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::perception {

class intruder : public gameabstract {
public:
    intruder() : gameabstract("direction.intruder") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Ref<Image>> pObjects;  // the round's row, in slot order

private:
    void nextIteration() override;

    std::vector<std::vector<XmlNode>> pXMLGroups;  // shuffled once, then shown in turn
    std::size_t pIndex = 0;
    std::unique_ptr<OptionRow> pOptions;
};

}  // namespace frostfin::perception
