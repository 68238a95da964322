// The bar that shows how much energy is left. As it drains, its colour passes through three stacked fills.
#pragma once

#include "engine/display/image.h"

namespace frostfin {

class EnergyBar : public Group {
public:
    void init();

    void reset();
    void update(double fraction);
    double fraction() const { return pFraction; }

private:
    void blendFills();

    Ref<Group> pBar;
    std::vector<Ref<Image>> pFills;
    double pFraction = 1;
};

}  // namespace frostfin
