/*
 * Builds the panel from stacked circles and gives each dot its own frame listener, which derives
 * the dot's size from the clock alone, so the dots share no state.
 */
#include "engine/widgets/activityindicator.h"

#include <array>

#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/widgets/kit.h"

namespace frostfin {
namespace {

constexpr int kDots = 8;
constexpr double kPanelRadius = 84, kFrameWidth = 9, kRingRadius = 48, kDotRadius = 16, kSmallestDot = 0.35;
constexpr Millis kTurnTime = 1000ms;
constexpr std::array kDotColors{kit::kBlue, kit::kGreen, kit::kOrange, kit::kViolet};

}  // namespace

Ref<Group> newActivityIndicator(const Ref<Group>& parent) {
    const auto indicator = newGroup(parent);
    indicator->setPosition(indicator->contentToLocal(screen().centre()));
    newCircle(indicator, {0, kFrameWidth}, kPanelRadius + kFrameWidth, kBlack.withAlpha(0.18));
    newCircle(indicator, {}, kPanelRadius + kFrameWidth, kit::kWood);
    newCircle(indicator, {}, kPanelRadius, kit::kCream);

    for (int i = 0; i < kDots; ++i) {
        const double place = static_cast<double>(i) / kDots;
        const auto dot =
            newCircle(indicator, polar(kRingRadius, 360 * place), kDotRadius, kDotColors[i % kDotColors.size()]);
        const auto pulse = [dot = &*dot, place] {
            // The added 1 keeps the sum positive, as place is below 1. A quarter into a turn, the
            // dot at 0.25 gets 0 and full size, while the one at 0.375 gets 0.875 and a scale of
            // about 0.43.
            const double sinceHead = std::fmod(now() / kTurnTime + 1 - place, 1);
            dot->setScale(std::lerp(1, kSmallestDot, sinceHead));
        };
        // Sets the size at once, before the first frame listener runs.
        pulse();
        dot->everyFrame(pulse);
    }
    return indicator;
}

}  // namespace frostfin
