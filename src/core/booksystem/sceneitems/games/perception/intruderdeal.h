// Which slot of a group's row gets the odd one out, and which item of which other group that is. Plain rules, so
// that every draw can be checked without a screen.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/random.h"

namespace frostfin::perception {

struct IntruderDeal {
    std::size_t slot = 0;   // of the shown group's items
    std::size_t group = 0;  // where the intruder comes from: never the shown group
    std::size_t item = 0;   // of that group's items
};

/// `sizes` holds how many items each group has. Throws unless there are two groups or more and each has an item.
IntruderDeal dealIntruder(const std::vector<std::size_t>& sizes, std::size_t shown, Random& random);

}  // namespace frostfin::perception
