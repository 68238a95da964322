// The cow's needs and her happiness, apart from the scene that shows them. Each need runs down on every tick; one
// that falls below the line is due, and the cow thinks of it until the child brings the right item.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/random.h"

namespace frostfin::cow {

/// In the order in which a tick scans them.
enum class Need { hungry, thirst, intestines, hygiene, sleep, fliesannoyance, uddersannoyance };
inline constexpr std::array kNeeds{Need::hungry, Need::thirst,         Need::intestines,     Need::hygiene,
                                   Need::sleep,  Need::fliesannoyance, Need::uddersannoyance};

/// Also the stem of its item's skeleton and of its thought's picture.
const std::string& nameOf(Need need);
std::optional<Need> needNamed(const std::string& name);

struct Level {
    double value = 0;  // 100 is met; below kDue it is due
    double speed = 0;  // what a tick takes off
};

class Needs {
public:
    static constexpr double kDue = -30;

    /// As at the start of a play. Nothing falls due on the first tick after it.
    void reset(Random& random);
    /// A tick's scan: with nothing pending each need runs down in turn until one falls due; with a need pending only
    /// that one does. Gives the pending need while it is due, which the cow then thinks of.
    std::optional<Need> tick();
    /// The due intestines: the cow drops dung, the hygiene is due next, and the intestines rest until it is cleaned.
    void dropDung(Random& random);
    /// The right item met the need.
    void refill(Need need, Random& random);

    Level& operator[](Need need) { return levels[static_cast<std::size_t>(need)]; }
    const Level& operator[](Need need) const { return levels[static_cast<std::size_t>(need)]; }

    std::optional<Need> pending;

private:
    std::array<Level, kNeeds.size()> levels{};
};

enum class Outcome { none, lost, won };

/// The bar at the top: the game is lost at 0 and won at 100.
struct Happiness {
    static constexpr double kStart = 50, kLeast = 0, kMost = 100;

    /// Changes nothing once the game is lost or won, until the next reset.
    Outcome add(double amount);
    void reset() { value = kStart, isBlocked = false; }

    double value = kStart;
    bool isBlocked = false;
};

}  // namespace frostfin::cow
