#include "core/booksystem/sceneitems/games/sortandclassify/fallingdraw.h"

namespace frostfin {

// Only a first draw that lands on a basket resets the run; a draw moved onto a basket leaves it counting.
int FallingDraw::next(int entries, Random& random) {
    int entry = random.between(0, entries - 1);
    pProbability = entry < 2 ? 0 : pProbability + kStep;
    if (random.between(1, 100) < pProbability) entry = random.between(0, 1);
    return entry;
}

}  // namespace frostfin
