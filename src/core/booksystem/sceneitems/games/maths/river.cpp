/*
 * Keeps the result turning up among the leaf numbers, and finds the leaf under the frog.
 */
#include "core/booksystem/sceneitems/games/maths/river.h"

#include <cmath>

namespace frostfin::maths {

int SolutionRamp::next(int solution, int maximum, Random& random) {
    // At 0 the result comes by chance alone; two misses raise that to 100, which forces it in 99
    // draws of 100.
    const int number = random.between(1, 100) < pPercent ? solution : random.between(1, maximum);
    pPercent = number == solution ? kAfterHit : pPercent + kStep;
    return number;
}

std::optional<std::size_t> landingLeaf(const std::vector<double>& leafXs, double frogX, double reach) {
    for (std::size_t i = 0; i < leafXs.size(); ++i)
        if (std::abs(leafXs[i] - frogX) < reach) return i;
    return {};
}

}  // namespace frostfin::maths
