// The songs of the piano roll and how a press on them is graded: plain rules, apart from the screen.
// A song is its notes in playing order, each a key (from 1) and a length in beats.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/time.h"
#include "engine/data/json.h"

namespace frostfin::music {

struct SongNote {
    int key = 1;
    double beats = 1;
};
using Song = std::vector<SongNote>;

struct Songbook {
    std::vector<std::string> names;  // in the order of the file
    std::map<std::string, Song> songs;
};

/// Every member of the table is a song of [key, beats] pairs. Throws, naming the fault, on an empty book or song, a key
/// outside 1..keys, or a length that is not above zero.
Songbook readSongbook(const Json& table, int keys, const std::string& file);

inline constexpr Millis kBeat = 400ms;

/// When each note sounds in a play-back, from its start, and last the moment at which the note after the last would.
std::vector<Millis> playbackTimes(const Song& song);

/// What a press of the right key on the note at the mark earns, from how far the note is from the mark: positive while
/// it is still on its way.
struct Grade {
    int points = 0;
    std::string word, kind;
};
Grade gradePress(double offset);

/// A song of well over seven notes must be played mostly well: a grade counts up to ten points, and this many win.
inline constexpr int kWinningScore = 70;

int roundHalfUp(double value);

}  // namespace frostfin::music
