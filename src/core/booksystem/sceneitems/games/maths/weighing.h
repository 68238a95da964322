// What the balance and the series deal, apart from the screen: how many of each kind the balance asks for, and the
// pattern that a series repeats.
#pragma once

#include <vector>

#include "engine/base/random.h"

namespace frostfin::maths {

/// The counts that a kind of the balance may have.
struct CountRange {
    int least = 0, most = 0;
};

/// How many of each kind the right pan must hold, for a pan of `room` places. The counts are drawn from the ranges
/// in order; once their running sum passes the room, that kind and every later one get none. The counts are then
/// dealt to the kinds in another order. At least one kind is asked for, even when the ranges leave none.
std::vector<int> balanceTargets(const std::vector<CountRange>& ranges, int room, Random& random = rng());

/// The kinds, from 0, of a pattern whose length is drawn from the range, each kind drawn from `kinds`. Its first and
/// last kinds differ wherever the range and the kinds allow it.
std::vector<int> seriesPattern(CountRange length, int kinds, Random& random = rng());

}  // namespace frostfin::maths
