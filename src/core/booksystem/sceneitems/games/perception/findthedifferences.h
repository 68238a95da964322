// Find the differences: one picture holds two nearly equal halves, and a tap on a difference in either marks it
// in both. A hint button flashes those that are still to be found.
#pragma once

#include "core/booksystem/sceneitems/games/perception/searchgame.h"

namespace frostfin::perception {

class findthedifferences : public searchgame {
public:
    /// From a place in the left half to its twin in the right.
    static constexpr Point kToTwin{630, 0};

    struct Difference {
        std::array<Ref<Image>, 2> markers;  // left, right
        bool isFound = false;
    };
    struct HintButton {
        Ref<Group> group;
        Ref<Image> pNormal, pSelected;
    };

    findthedifferences() : searchgame("perception.findthedifferences") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Difference> pDifferences;
    HintButton pHintButton;
    bool pShowingHint = false;

private:
    void buildHintButton(const XmlNode& element);
    void nextIteration() override;
    void clearDifferences();
    void addDifference(Point place);
    Ref<Image> newMarker(Point place, std::size_t difference);
    void onTapDifference(Difference& difference, Point paidFrom);
    void showHint();
    void setShowingHint(bool isShowing);
    bool isAllFound() const override;
};

}  // namespace frostfin::perception
