// A loudspeaker that makes no noise, and shows what each channel was last told.
#pragma once

#include <map>

#include "platform/sound.h"

namespace frostfin::platform {

class HeadlessSound final : public SoundOutput {
public:
    struct Channel {
        std::filesystem::path file;  // empty once stopped; a sound that ran out by itself stays
        int loops = 0;
        bool paused = false;
        double gain = 1;
    };

    void play(int channel, const std::filesystem::path& file, int loops) override {
        channels[channel] = {.file = file, .loops = loops, .gain = channels[channel].gain};
    }
    void stop(int channel) override { channels[channel].file.clear(); }
    void setPaused(int channel, bool paused) override { channels[channel].paused = paused; }
    void setGain(int channel, double gain) override { channels[channel].gain = gain; }

    std::map<int, Channel> channels;
};

}  // namespace frostfin::platform
