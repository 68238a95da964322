// The numbers that the goals of the football game show: the result on one goal, different small numbers on the
// others. Nothing here needs a screen.
#pragma once

#include <vector>

#include "engine/base/random.h"

namespace frostfin::maths {

/// The numbers of the goals other than the result's: all different, none equal to the result, from 1 up to
/// `maximum`, small ones more often. With more goals than that leaves room for, the range widens to the number of
/// goals, so that the draw always ends.
std::vector<int> drawOtherGoalNumbers(int result, int goals, int maximum, Random& random = rng());

}  // namespace frostfin::maths
