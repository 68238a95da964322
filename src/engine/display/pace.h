// Idle motion that needs only a few pictures a second: whatever is slowed steps on the same frames, so the
// frames between are equal to the last one and are not drawn at all.
#pragma once

#include <cmath>

#include "engine/base/scheduler.h"

namespace frostfin {

/// Whether the motion that is shown every `frames` frames steps in this one.
inline bool isPacedFrame(int frames) {
    return frames <= 1 || std::llround(scheduler().now() / kFrameTime) % frames == 0;
}

}  // namespace frostfin
