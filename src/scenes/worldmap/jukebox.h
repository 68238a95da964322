// The world map's music: one for the whole world and one a continent, cross-faded on two channels of its own.
#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"

namespace frostfin {

class Jukebox {
public:
    static constexpr int kFirstChannel = 31, kSecondChannel = 32;
    static constexpr char kMain[] = "menu";

    Jukebox();

    /// kMain or a continent's id. With the music option off it is only remembered.
    void play(const std::string& name);
    /// The last one asked for, again.
    void resume();
    void stop();

private:
    std::map<std::string, Sound> pMusics;
    Sound pLast;
    std::optional<int> pChannel;
};

}  // namespace frostfin
