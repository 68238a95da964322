// The hours that the clock game asks, and how a clock's hand reads: which hour it points at, and through which
// sectors it passes. Nothing here needs a screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace frostfin::time {

/// An hour of the day, from 7 in the morning to 10 at night; noon is never asked.
struct Hour {
    int ofTheDay = 7;

    /// As a clock face shows it: 1 to 12.
    int onTheFace() const { return ofTheDay > 12 ? ofTheDay - 12 : ofTheDay; }
    /// "7:00".
    std::string label() const;
    /// The file of its voice: "AM_01_01.mp3" for 7, "AM_01_13.mp3" for 19.
    std::string voiceFile() const;
};

/// The fifteen hours that are asked: 7 to 11 and 13 to 22.
std::vector<Hour> askedHours();

/// The hours in a shuffled order, asked round and round, skipping one that the hand already points at.
class HourCycle {
public:
    explicit HourCycle(Random& random = rng());

    /// Moves on at least once; then on past hours whose place on the face is `sector`, while another is left.
    const Hour& next(std::optional<int> sector);
    const std::vector<Hour>& hours() const { return pHours; }

private:
    std::vector<Hour> pHours;
    std::size_t pIndex = 0;  // of the hour asked last, plus one; 0 before the first
};

/// The clockwise angle from straight up to the finger, in degrees from 0 to 360, with y growing downwards.
double angleFromTwelve(double dx, double dy);
/// Keeps a rotation within 0 to 360.
double normalised(double rotation);
/// The whole hour nearest to a rotation, halves up: 1 to 12.
int nearestHour(double rotation);
/// The 30-degree sector in which a rotation lies: 0 to 11.
int sectorOf(double rotation);

}  // namespace frostfin::time
