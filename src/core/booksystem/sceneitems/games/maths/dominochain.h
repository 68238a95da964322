// The chain of a domino round: each piece's left half matches the right half of the piece before it, and the joints
// are all different, so that only one piece fits each place. Nothing here needs a screen.
#pragma once

#include <vector>

#include "engine/base/random.h"

namespace frostfin::maths {

struct DominoPiece {
    int left = 0, right = 0;
};

/// The highest value on a half that a chain of so many pieces needs: its joints are all different.
int dominoHighest(int places, int highest);

/// `places` pieces with values 1 to `highest`, which must be at least places - 1.
std::vector<DominoPiece> drawDominoChain(int places, int highest, Random& random = rng());

}  // namespace frostfin::maths
