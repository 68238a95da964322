// Which picture falls next in the falling-classify games: any entry of the list, but after a run of pictures that
// fit neither basket one that fits grows likelier, so that a child is never kept waiting for something to throw.
#pragma once

#include "engine/base/random.h"

namespace frostfin {

class FallingDraw {
public:
    static constexpr int kStep = 10;  // percentage points added by each picture that fits no basket

    /// An entry from 0 to entries - 1. Entries 0 and 1 are those of the two baskets.
    int next(int entries, Random& random);
    /// The chance, in percent, of moving a draw onto a basket's entry.
    int probability() const { return pProbability; }

private:
    int pProbability = 0;
};

}  // namespace frostfin
