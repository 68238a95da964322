// The shopping list: a note lists how many of each thing to buy, and the child drags things from the shelves into
// the basket until every line of the note is ticked. A thing that is not wanted, or no longer, goes back.
#pragma once

#include "core/booksystem/sceneitems/games/common/drag.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::maths {

class fromlisttoonecontainer : public gameabstract {
public:
    struct Area {
        Ref<Image> image;  // where the thing is taken from the shelf, unseen
        int id = 0;
        XmlNode picture;
        int pItemsInContainer = 0;  // how many more the list asks for
        std::vector<Ref<Image>> onList;
    };

    fromlisttoonecontainer() : gameabstract("maths.fromlisttoonecontainer") {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;
    void destroy() override;

    std::vector<Area> pAreas;
    Ref<Group> pContainer;
    Ref<Image> pBackImage, pFrontImage, pDropArea;
    Ref<Group> pList;

private:
    void onTouchCreationArea(Area& area, const Touch& touch);
    void dropItem(const Ref<Image>& item, const Ref<Drag>& drag, Area& area);
    void acceptItem(const Ref<Image>& item, const Ref<Drag>& drag, Area& area);
    void checkResult() override;
    void startContainerAnimation();
    void stopContainerAnimation();
    void pointHintFrom(Point start);

    Point pHintStart;
    Handle pPulse;
};

}  // namespace frostfin::maths
