/*
 * Draws a bar from three stacked pictures and fills it by scaling the middle one. The share last
 * asked for is kept in pFill, while the scale of pBar follows it in a tween. The methods that move
 * the fill use pBar, so build has to come first.
 */
#include "core/booksystem/sceneitems/progressbar.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/autosizedimage.h"
#include "engine/particles/emitter.h"

namespace frostfin {
namespace {

const ItemRegistration<progressbar> registration("progressbar");

const std::string kFolder = "resource/common/instructions/";
constexpr Size kFillSize{380, 54};
// The left end of the fill: -380 / 2 = -190.
constexpr Point kFillStart{-kFillSize.width / 2, -1};

}  // namespace

progressbar::progressbar(bool showParticles) : pShowParticles(showParticles) {
    pType = "progressbar";
    // Made here because build calls takeSource, not baseClassBuild, and so makes no group.
    pDisplayGroup = newGroup();
}

Ref<Group> progressbar::build(const ItemSource& source) {
    takeSource(source);
    newAutoSizedImage(pDisplayGroup, kFolder + "energybarback.png", Size{398, 81});
    pBar = newAutoSizedImage(pDisplayGroup, kFolder + "energybar.png", kFillSize, kFillStart);
    // Anchored at its left edge, so that scaling moves only the right end.
    pBar->anchorX = 0;
    pBar->alpha = 0.5;
    pBar->tint = hex2rgb("#154b3c");
    newAutoSizedImage(pDisplayGroup, kFolder + "energybarfront.png", Size{403, 75}, {0, -5});
    return pDisplayGroup;
}

void progressbar::destroy() {
    cancelAllTweens();
    baseClassDestroy();
}

void progressbar::reset() {
    cancelTweens(pBar);
    pBar->xScale = pFill = 0.0001;
}

void progressbar::update(double iteration, double maxIterations) {
    const double fraction = iteration / maxIterations;
    // Zero, negative and 0 / 0 fractions all fail the test and give the tiny share; 7 of 5 is
    // capped at 1.
    fillTo(fraction > 0 ? std::min(fraction, 1.0) : 0.000001);
    if (pShowParticles && !pBar->isRemoved())
        newEmitter(pDisplayGroup, "resource/particles/stars.json", kFillStart + Point{kFillSize.width * pBar->xScale});
}

// Raised from the target, not from the fill on its way there, so that quick raises all count.
void progressbar::updatePercent(double percent) {
    fillTo(std::clamp(pFill + percent / 100, 0.00001, 1.0));
}

void progressbar::fillTo(double fraction) {
    pFill = fraction;
    cancelTweens(pBar);
    pBar->animate({.xScale = fraction, .time = 300ms, .easing = easing::outQuad});
}

}  // namespace frostfin
