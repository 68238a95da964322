#include "core/booksystem/sceneitems/games/maths/dominochain.h"

#include <algorithm>

#include "core/libs/tablehelper.h"

namespace frostfin::maths {

int dominoHighest(int places, int highest) {
    return std::max(highest, places - 1);
}

// The first piece's left half and the last one's right half are free; they may repeat any value.
std::vector<DominoPiece> drawDominoChain(int places, int highest, Random& random) {
    const std::vector<int> joints = unsortedTable(highest, random);
    std::vector<DominoPiece> chain;
    for (int i = 0; i < places; ++i)
        chain.push_back({.left = i == 0 ? random.between(1, highest) : joints[i - 1],
                         .right = i == places - 1 ? random.between(1, highest) : joints[i]});
    return chain;
}

}  // namespace frostfin::maths
