// The bytes of a silent MP3 file, for tests that need a sound of a known length.
#pragma once

#include <string>

#include "engine/base/time.h"

namespace frostfin {

/// The length is rounded up to whole frames of 24 ms, and is two frames at least.
inline std::string silentMp3(Millis length) {
    std::string frame = "\xff\xfb\x14\xc0";  // 32 kbit/s, 48 kHz, mono
    frame.resize(96);
    std::string file = frame + frame;
    for (Millis made = 48ms; made < length; made += 24ms) file += frame;
    return file;
}

}  // namespace frostfin
