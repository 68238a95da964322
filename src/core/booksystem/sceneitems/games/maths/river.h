// The rules of cross the river that need no screen: which numbers the leaves carry, and which leaf a jump lands on.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"

namespace frostfin::maths {

/// Numbers for the leaves of the lane that the frog jumps onto next. Each leaf that misses the result makes the next
/// one likelier to carry it, so that the child never waits long for a leaf to jump onto.
class SolutionRamp {
public:
    static constexpr int kStep = 50, kAfterHit = 30;  // per cent

    /// A number from 1 to `maximum`.
    int next(int solution, int maximum, Random& random = rng());
    void reset() { pPercent = 0; }
    int percent() const { return pPercent; }

private:
    int pPercent = 0;
};

/// The first leaf, in the order given, that lies within `reach` of the frog; absent, the frog falls in the water.
std::optional<std::size_t> landingLeaf(const std::vector<double>& leafXs, double frogX, double reach);

}  // namespace frostfin::maths
