/*
 * Turns a table of songs into checked song data, works out when the notes of a play-back sound,
 * and grades a press by its distance from the mark. The functions keep no state: the limits that
 * readSongbook enforces let its callers use a key as an index and a length as a step forward
 * without checking again.
 */
#include "core/booksystem/sceneitems/games/music/song.h"

#include <fmt/core.h>

#include <cmath>

#include "core/libs/xmlparser.h"

namespace frostfin::music {
namespace {

constexpr double kPointsAtTheMark = 10;
constexpr double kUnitsPerPoint = 10;
constexpr double kScoringReach = 70, kPerfectReach = 10, kWellDoneReach = 30;

}  // namespace

Songbook readSongbook(const Json& table, int keys, const std::string& file) {
    Songbook book;
    for (const auto& [name, notes] : table.members()) {
        Song& song = book.songs[name];
        for (const Json& note : notes.items()) {
            const std::optional<int> key = note[0].integer();
            const std::optional<double> beats = note[1].number();
            if (!key || *key < 1 || *key > keys)
                throw XmlError(fmt::format("{}: the song {} names a key that is not one of the {}", file, name, keys));
            if (!beats || *beats <= 0)
                throw XmlError(fmt::format("{}: the song {} has a note without a length", file, name));
            song.push_back({*key, *beats});
        }
        if (song.empty()) throw XmlError(fmt::format("{}: the song {} has no notes", file, name));
        // The map sorts its songs by name, so the order of the file is kept here.
        book.names.push_back(name);
    }
    if (book.names.empty()) throw XmlError(file + " holds no song");
    return book;
}

std::vector<Millis> playbackTimes(const Song& song) {
    // The first note waits one beat. Notes of 1 and 0.5 beats give 400, 800 and 1000 ms, the last
    // being the end.
    std::vector<Millis> times{kBeat};
    for (const SongNote& note : song)
        times.push_back(times.back() + Millis(static_cast<Millis::rep>(std::lround(note.beats * kBeat.count()))));
    return times;
}

int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

Grade gradePress(double offset) {
    const double distance = std::abs(offset);
    if (distance >= kScoringReach) return {0, offset > 0 ? "Too Soon!" : "Too Late!", "wrong"};
    // At 25 units the sum is 7.5, which rounds to 8 points. Just inside the reach of 70 a press
    // still earns 3.
    const int points = roundHalfUp(kPointsAtTheMark - distance / kUnitsPerPoint);
    if (distance < kPerfectReach) return {points, "Perfect!", "verygood"};
    if (distance < kWellDoneReach) return {points, "Well Done!", "welldone"};
    return {points, "Not Bad!", "notbad"};
}

}  // namespace frostfin::music
