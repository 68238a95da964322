/*
 * Runs an endless animation on pIcon, each tween starting the next when it completes. swingTo
 * alternates between two angles and lean steps through corner offsets. startAnimation first
 * cancels the icon's tweens, so that two chains never compete.
 */
#include "core/libs/instructions/accelerometer.h"

namespace frostfin::instructions {
namespace {

constexpr double kSwing = 30, kPull = 30;

/// Offsets of the top-left, bottom-left, bottom-right and top-right corners. The picture lies flat between two leans.
using Corners = std::array<Point, 4>;
constexpr std::array<Corners, 4> kLeans{{
    {{{kPull, kPull}, {}, {}, {-kPull, kPull}}},
    {{{-kPull, -kPull}, {}, {}, {kPull, -kPull}}},
    {{{kPull, kPull}, {kPull, -kPull}, {}, {}}},
    {{{}, {}, {-kPull, -kPull}, {-kPull, kPull}}},
}};

}  // namespace

void accelerometer::init() {
    pIcon = newImage(self<Group>(), kFolder + "accelerometericon.png", Size{274.5, 171});
    alpha = 0.6;
    isVisible = false;
}

void accelerometer::startAnimation(Millis) {
    isVisible = true;
    cancelTweens(pIcon);
    if (pType == AnimationType::rotation)
        swingTo(kSwing, 500ms, easing::outQuad);
    else
        lean(0);
}

// From rest, the first swing covers 30 degrees in 500 ms; later ones cover 60, from side to side,
// in 1000 ms.
void accelerometer::swingTo(double angle, Millis time, Easing curve) {
    tween(pIcon, {.rotation = angle, .time = time, .easing = curve, .onComplete = [this, angle] {
                      swingTo(-angle, 1000ms, easing::inOutQuad);
                  }});
}

void accelerometer::lean(std::size_t step) {
    // Even steps lean and odd ones flatten: step 2 takes kLeans[1], step 3 lies flat, and step 8
    // is back at kLeans[0].
    const Corners from = pIcon->corners, to = step % 2 ? Corners{} : kLeans[step / 2 % kLeans.size()];
    const auto bend = [this, from, to](double share) {
        for (std::size_t i = 0; i < from.size(); ++i) pIcon->corners[i] = from[i] + (to[i] - from[i]) * share;
    };
    tweenNumber(pIcon, {[] { return 0.0; }, bend, 1},
                {.easing = easing::outQuad, .onComplete = [this, step] { lean(step + 1); }});
}

}  // namespace frostfin::instructions
