/*
 * Checks the group sizes, then draws a slot in the shown group, another group, and an item of that
 * group.
 */
#include "core/booksystem/sceneitems/games/perception/intruderdeal.h"

#include <stdexcept>

namespace frostfin::perception {

IntruderDeal dealIntruder(const std::vector<std::size_t>& sizes, std::size_t shown, Random& random) {
    if (sizes.size() < 2) throw std::invalid_argument("the odd one out needs a second group to come from");
    if (shown >= sizes.size()) throw std::out_of_range("there is no such group to show");
    for (const std::size_t size : sizes)
        if (size == 0) throw std::invalid_argument("every group needs an item");
    // The highest index for a count, so a group of one item always gives 0.
    const auto last = [](std::size_t size) { return static_cast<int>(size) - 1; };
    IntruderDeal deal;
    deal.slot = static_cast<std::size_t>(random.between(0, last(sizes[shown])));
    // One of the other groups, each as likely as the next.
    deal.group = static_cast<std::size_t>(random.between(0, last(sizes.size() - 1)));
    // The draw covers one group fewer, and this steps over the shown one. With four groups and
    // group 1 shown, 0 stays 0, 1 becomes 2 and 2 becomes 3.
    if (deal.group >= shown) ++deal.group;
    deal.item = static_cast<std::size_t>(random.between(0, last(sizes[deal.group])));
    return deal;
}

}  // namespace frostfin::perception
