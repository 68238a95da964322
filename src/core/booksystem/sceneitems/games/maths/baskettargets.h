// How many balls of each kind the child is to put into the basket. Nothing here needs a screen.
#pragma once

#include <vector>

#include "engine/base/random.h"

namespace frostfin::maths {

/// One target a kind, in order, each from 1 to `maxPerBall`. Once their running sum passes `maxBalls`, that kind and
/// every later one get 0: the draw that passed it still counts in the sum.
std::vector<int> drawBasketTargets(int kinds, int maxPerBall, int maxBalls, Random& random = rng());

}  // namespace frostfin::maths
