/*
 * Runs the needs down tick by tick, picks the pending one, and keeps the happiness between its two
 * ends. Needs::tick sets pending, and dropDung, refill or reset has to clear it before another
 * need can run down. Happiness stands apart: add clamps the sum and blocks itself at either end
 * until its reset.
 */
#include "specialgames/takecareofthecow/cowneeds.h"

#include <algorithm>

namespace frostfin::cow {
namespace {

// In the order of the enum, since nameOf indexes by its value and needNamed turns a position back
// into a need.
const std::array<std::string, kNeeds.size()> kNames{"hungry", "thirst",         "intestines",     "hygiene",
                                                    "sleep",  "fliesannoyance", "uddersannoyance"};

double draw(Random& random, int low, int high) {
    return random.between(low, high);
}

double refillSpeed(Random& random) {
    return draw(random, 3, 10);
}

}  // namespace

const std::string& nameOf(Need need) {
    return kNames[static_cast<std::size_t>(need)];
}

std::optional<Need> needNamed(const std::string& name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return {};
    return kNeeds[found - kNames.begin()];
}

// At worst hunger or thirst starts at -20 and loses 10, which gives -30, and due means strictly
// below that.
void Needs::reset(Random& random) {
    (*this)[Need::hungry] = {-draw(random, 1, 20), refillSpeed(random)};
    (*this)[Need::thirst] = {-draw(random, 1, 20), refillSpeed(random)};
    (*this)[Need::intestines] = {0, draw(random, 1, 5)};
    (*this)[Need::hygiene] = {0, 0};
    (*this)[Need::sleep] = {0, draw(random, 3, 5)};
    (*this)[Need::fliesannoyance] = {0, draw(random, 2, 5)};
    (*this)[Need::uddersannoyance] = {0, draw(random, 3, 5)};
    pending.reset();
}

std::optional<Need> Needs::tick() {
    const auto isDue = [this](Need need) { return (*this)[need].value < kDue; };
    if (pending) {
        Level& level = (*this)[*pending];
        level.value -= level.speed;
        return isDue(*pending) ? pending : std::nullopt;
    }
    for (const Need need : kNeeds) {
        Level& level = (*this)[need];
        level.value -= level.speed;
        // Returning here leaves the later needs untouched for this tick, so the earlier one wins
        // when two would fall due together.
        if (isDue(need)) return pending = need;
    }
    return {};
}

// The intestines start again from 0 as well as standing still, or they would stay due and hide every later need.
void Needs::dropDung(Random& random) {
    (*this)[Need::hygiene] = {kDue - 1, refillSpeed(random)};
    (*this)[Need::intestines] = {0, 0};
    pending.reset();
}

void Needs::refill(Need need, Random& random) {
    // Cleaning also restarts the intestines, which dropDung left standing still, while hygiene now
    // stands still until the next dung.
    if (need == Need::hygiene) {
        (*this)[Need::hygiene] = {100, 0};
        (*this)[Need::intestines] = {100, refillSpeed(random)};
    } else {
        (*this)[need] = {100, refillSpeed(random)};
    }
    pending.reset();
}

Outcome Happiness::add(double amount) {
    if (isBlocked) return Outcome::none;
    value = std::clamp(value + amount, kLeast, kMost);
    if (value > kLeast && value < kMost) return Outcome::none;
    // From 95 a reward of 10 is cut to 100, and the end is reported this one time.
    isBlocked = true;
    return value <= kLeast ? Outcome::lost : Outcome::won;
}

}  // namespace frostfin::cow
