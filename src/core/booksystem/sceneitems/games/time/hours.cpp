/*
 * Supplies the hours to ask as a shuffled cycle and does the angle arithmetic for the hand. Angles
 * run clockwise in degrees from twelve, and the readers pass them through normalised() first, so
 * negative values and more than a full turn are accepted.
 */
#include "core/booksystem/sceneitems/games/time/hours.h"

#include <fmt/core.h>

#include <cmath>

#include "core/libs/tablehelper.h"

namespace frostfin::time {
namespace {

constexpr int kFirstVoice = 6;  // the hour before the first that is asked
constexpr double kSector = 30;

}  // namespace

std::string Hour::label() const {
    return fmt::format("{}:00", onTheFace());
}

std::string Hour::voiceFile() const {
    // Noon leaves a gap in the numbering: 11 gives 05 and 13 gives 07.
    return fmt::format("AM_01_{:02}.mp3", ofTheDay - kFirstVoice);
}

std::vector<Hour> askedHours() {
    std::vector<Hour> hours;
    for (int hour = 7; hour <= 22; ++hour)
        if (hour != 12) hours.push_back({hour});
    return hours;
}

HourCycle::HourCycle(Random& random) : pHours(unsortTable(askedHours(), random)) {}

const Hour& HourCycle::next(std::optional<int> sector) {
    // A skipped hour waits for the next lap. The bound ends the search after one lap if every hour
    // matches the sector, and the line after the loop then accepts a match.
    for (std::size_t moves = 0; moves < pHours.size(); ++moves) {
        const Hour& hour = pHours[pIndex++ % pHours.size()];
        if (!sector || hour.onTheFace() != *sector) return hour;
    }
    return pHours[pIndex++ % pHours.size()];
}

double angleFromTwelve(double dx, double dy) {
    // The swapped arguments measure from straight down, and subtracting from 180 turns that into
    // clockwise from the top: (0, -1) gives 0, (1, 0) gives 90 and (-1, 0) gives 270.
    return normalised(180 - std::atan2(dx, dy) * 180 / std::numbers::pi);
}

double normalised(double rotation) {
    rotation = std::fmod(rotation, 360);
    // fmod keeps the sign, so -2 needs a full turn added to become 358.
    return rotation < 0 ? rotation + 360 : rotation;
}

int nearestHour(double rotation) {
    // 14 degrees gives 0 and so 12, 15 gives 1, and 345 rounds up to 12, which the remainder folds
    // to 0 and then 12.
    const int hour = static_cast<int>(std::floor(normalised(rotation) / kSector + 0.5)) % 12;
    return hour == 0 ? 12 : hour;
}

int sectorOf(double rotation) {
    // A sector begins at its hour instead of being centred on it: 29 degrees is in 0, 30 to just
    // under 60 in 1.
    return static_cast<int>(normalised(rotation) / kSector) % 12;
}

}  // namespace frostfin::time
