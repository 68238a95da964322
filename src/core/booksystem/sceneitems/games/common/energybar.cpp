/*
 * Draws the energy bar as a stack of background, fills, glass and frame, and shows a fraction by
 * narrowing the group of fills while blending from one fill to the next. init() must run first,
 * since reset() and update() work on the group and fills it makes.
 */
#include "core/booksystem/sceneitems/games/common/energybar.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/autosizedimage.h"

namespace frostfin {
namespace {

const std::string kFolder = "resource/common/instructions/energybar/";
constexpr Size kFill{670, 77};
constexpr int kFills = 3;

}  // namespace

void EnergyBar::init() {
    const Ref<Group> group = self<Group>();
    newAutoSizedImage(group, kFolder + "barbg.png", Size{670, 78});
    pBar = newGroup(group);
    // The group's origin is the left end of the fills, so scaling it in x shrinks the bar towards
    // the left.
    pBar->x = -kFill.width / 2;
    for (int k = 1; k <= kFills; ++k)
        pFills.push_back(newAutoSizedImage(pBar, fmt::format("{}bar{}.png", kFolder, k), kFill, {kFill.width / 2, 0}));
    newAutoSizedImage(group, kFolder + "barglass.png", Size{643, 39}, {0, -19});
    newAutoSizedImage(group, kFolder + "barframe.png", Size{706, 129}, {-1, -5});
    reset();
}

void EnergyBar::reset() {
    cancelTweens(pBar);
    pBar->xScale = pFraction = 1;
    for (const auto& fill : pFills) fill->alpha = fill == pFills.front() ? 1 : 0;
}

void EnergyBar::update(double fraction) {
    // Kept just above 0, as a scale of exactly 0 is avoided; fraction() therefore never returns 0
    // after an update.
    pFraction = fraction <= 0 ? 0.000001 : std::min(fraction, 1.0);
    cancelTweens(pBar);
    tween(pBar, {.xScale = pFraction, .time = 300ms, .easing = easing::outQuad});
    blendFills();
    popIn(*this, self(), 0.9, 500ms);
}

void EnergyBar::blendFills() {
    const double drained = (1 - pFraction) * kFills;
    // At a fraction of 0.5, 1.5 fills are drained: the second is half opaque over a solid first
    // one. At 0.2 it is 2.4, so the third has alpha 0.4 over a solid second.
    for (int i = 1; i < kFills; ++i) {
        if (drained <= i || drained >= i + 1) continue;
        pFills[i]->alpha = drained - i;
        pFills[i - 1]->alpha = 1;
    }
}

}  // namespace frostfin
