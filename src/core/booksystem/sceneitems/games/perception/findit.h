// Find it: a few of the things in a busy picture are wanted, and the child taps each where it is.
// Their icons lie in a pile on a box at the top of the screen; they may be found in any order.
#pragma once

#include "core/booksystem/sceneitems/games/perception/searchgame.h"

namespace frostfin::perception {

class findit : public searchgame {
public:
    struct Icon {
        Ref<Image> image;
        double pOriginalScale;
    };
    struct HidingPlace {
        Ref<DisplayObject> area;
        bool pFound = false;
    };

    findit() : searchgame("perception.findit") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Icon> pObjects;                  // from the bottom of the pile to its top
    std::vector<HidingPlace> pTouchableObjects;  // in the same order
    Ref<Image> pStatementBg;

private:
    void nextIteration() override;
    std::vector<XmlNode> chooseObjects() const;
    void clearObjects();
    void addObject(const XmlNode& item);
    void onTapObject(std::size_t id);
    bool isAllFound() const override;
};

}  // namespace frostfin::perception
