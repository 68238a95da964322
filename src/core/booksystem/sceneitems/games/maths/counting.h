// What a round of count the items deals: how many of a scene's things show, which of them, and the numbers offered.
// Nothing here needs a screen.
#pragma once

#include <vector>

#include "engine/base/random.h"

namespace frostfin::maths {

struct CountDeal {
    int count = 0;
    std::vector<std::size_t> shown;  // which of the things, `count` of them
    std::vector<int> offers;         // different numbers from 1 to the number of things; the count is among them
};

/// From `things` places, 1 to all of them show. Throws unless 2 <= offered <= things.
CountDeal dealCount(std::size_t things, std::size_t offered, Random& random = rng());

/// A board of rows, each with its own number of things, and where each row's number waits to be dragged.
struct RowsDeal {
    std::vector<int> counts;         // per row, different numbers from 1 to the largest
    std::vector<std::size_t> homes;  // per row, the place of its number, a different one each
};

/// Throws unless 1 <= rows <= most.
RowsDeal dealRows(std::size_t rows, int most, Random& random = rng());

}  // namespace frostfin::maths
