/*
 * Draws a random target for each kind of ball and keeps the total within a limit.
 */
#include "core/booksystem/sceneitems/games/maths/baskettargets.h"

namespace frostfin::maths {

std::vector<int> drawBasketTargets(int kinds, int maxPerBall, int maxBalls, Random& random) {
    std::vector<int> targets;
    int sum = 0;
    for (int kind = 0; kind < kinds; ++kind) {
        const int drawn = random.between(1, maxPerBall);
        // With maxBalls 6, draws of 3, 4 and 2 make sums of 3, 7 and 9, so the targets are 3, 0,
        // 0.
        sum += drawn;
        targets.push_back(sum > maxBalls ? 0 : drawn);
    }
    return targets;
}

}  // namespace frostfin::maths
