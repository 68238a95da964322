/*
 * Turns a level into the height of a bar and the strength of the map's red tint, and animates both
 * over the same time. The thermometer itself fades in for a reading and out again, while the tint
 * stays at its new value.
 */
#include "scenes/worldmap/thermometer.h"

#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "scenes/worldmap/continenttable.h"

namespace frostfin {
namespace {

constexpr Size kBar{10, 197};
constexpr Millis kFadeTime = 300ms, kLeadIn = 500ms, kChangeTime = 2000ms, kShownFor = 4000ms;

// Level 0 gives half the bar, level 3 gives 0.75 and level 6 its full height.
double barScaleAt(int level) {
    return level / 12.0 + 0.5;
}

// Level 6 gives 0.4, so the map stays visible through the strongest tint.
double tintAt(int level) {
    return level / 15.0;
}

}  // namespace

Thermometer::Thermometer(const Ref<Group>& parent, Ref<DisplayObject> tint)
    : pGroup(newGroup(parent)), pBar(newGroup(pGroup)), pTint(std::move(tint)) {
    const std::string folder = kWorldMapFolder;
    pGroup->setPosition({70 + gWideScreenCorrection, screen().centre().y + 80});
    pGroup->alpha = 0;
    newAutoSizedImage(pGroup, folder + "termometer.png", Size{116, 448});
    // The picture's centre is half its height above the group's origin, so its foot is on the
    // origin and yScale makes it grow upwards only.
    newAutoSizedImage(pBar, folder + "termometerbar.jpg", kBar, {0, -kBar.height / 2});
    pBar->setPosition({3, 110});
    pBar->toFront();
}

void Thermometer::setTermometer(std::optional<int> from, int to, bool animate) {
    if (animate) showReading(from, to);
    if (from) pTint->alpha = tintAt(*from);
    pTint->animate({.alpha = tintAt(to), .time = kChangeTime, .delay = kLeadIn});
}

void Thermometer::showReading(std::optional<int> from, int to) {
    if (from) pBar->yScale = barScaleAt(*from);
    pGroup->animate({.alpha = 1, .time = kFadeTime});
    pBar->animate({.yScale = barScaleAt(to), .time = kChangeTime, .delay = kLeadIn});
    pBar->animate(
        {.alpha = 0.5, .time = 300ms, .delay = kLeadIn, .easing = easing::continuousLoop, .iterations = 10000});
    // The change ends 2500 ms after the start (500 + 2000), so the final level can be read for
    // 1500 ms before the fade.
    pGroup->animate({.alpha = 0, .time = kFadeTime, .delay = kShownFor});
}

}  // namespace frostfin
