// The app's one clock. It moves only when the engine steps, by exactly one frame.
#pragma once

#include <chrono>

namespace frostfin {

using namespace std::chrono_literals;
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int kFramesPerSecond = 30;
inline constexpr Millis kFrameTime{1000.0 / kFramesPerSecond};

/// Time since the app started.
Millis now();

/// Whether the clock has reached a moment. A frame is no whole number of milliseconds, so this allows for rounding.
inline bool hasCome(Millis moment) {
    return now() >= moment - 1us;
}

}  // namespace frostfin
