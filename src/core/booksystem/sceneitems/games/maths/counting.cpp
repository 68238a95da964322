#include "core/booksystem/sceneitems/games/maths/counting.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/libs/tablehelper.h"

namespace frostfin::maths {

CountDeal dealCount(std::size_t things, std::size_t offered, Random& random) {
    if (offered < 2 || offered > things)
        throw std::invalid_argument(fmt::format("cannot offer {} numbers for {} things", offered, things));
    const int n = static_cast<int>(things);
    const std::vector<int> numbers = unsortedTable(n, random), places = unsortedTable(n, random);
    CountDeal deal{.count = numbers.front()};
    for (int i = 0; i < deal.count; ++i) deal.shown.push_back(places[i] - 1);
    deal.offers = unsortTable(std::vector<int>(numbers.begin(), numbers.begin() + static_cast<long>(offered)), random);
    return deal;
}

}  // namespace frostfin::maths
