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

}  // namespace frostfin
