// What a tween is asked to do, and the ways to cancel tweens. Owner::tween starts one.
// Several may run on one property, the later winning; a cancelled tween never completes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ref.h"
#include "engine/base/time.h"
#include "engine/motion/easing.h"

namespace frostfin {

class DisplayObject;

inline constexpr int kForever = -1;

struct TweenTo {
    std::optional<double> x, y;
    std::optional<double> scale;  // both axes
    std::optional<double> xScale, yScale, rotation, alpha;
    Millis time = 500ms;
    Millis delay = 0ms;  // start values are read when it ends
    Easing easing = easing::linear;
    int iterations = 1;  // each runs from the start values; kForever never completes
    std::string tag;
    std::function<void()> onStart, onRepeat, onComplete;
};

struct TweenedNumber {
    std::function<double()> get;
    std::function<void(double)> set;
    double to = 0;
};

/// Harmless with an empty handle. Descendants keep their tweens.
void cancelTweens(const Ref<DisplayObject>& target);
void cancelTweensTagged(const std::string& tag);
/// Spares scene transitions, the scene being entered, and every object that has `keepsTweens` or lies in one.
void cancelAllTweens();

}  // namespace frostfin
