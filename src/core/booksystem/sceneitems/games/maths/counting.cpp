/*
 * Two shuffles of one-based numbers settle each deal: one picks the values, the other the places,
 * both drawn from the generator passed in.
 */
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
    // Numbers 4 2 5 1 3 with three offered give the count 4 and the offers 4 2 5: different by
    // construction, with the count among them.
    CountDeal deal{.count = numbers.front()};
    for (int i = 0; i < deal.count; ++i) deal.shown.push_back(places[i] - 1);
    // Shuffled again, or the count would come first every time.
    deal.offers = unsortTable(std::vector<int>(numbers.begin(), numbers.begin() + static_cast<long>(offered)), random);
    return deal;
}

RowsDeal dealRows(std::size_t rows, int most, Random& random) {
    if (rows < 1 || static_cast<int>(rows) > most)
        throw std::invalid_argument(fmt::format("cannot give {} rows different numbers up to {}", rows, most));
    const std::vector<int> counts = unsortedTable(most, random), homes = unsortedTable(static_cast<int>(rows), random);
    RowsDeal deal{.counts{counts.begin(), counts.begin() + static_cast<long>(rows)}};
    // The shuffle starts at 1, indices at 0.
    for (const int home : homes) deal.homes.push_back(static_cast<std::size_t>(home - 1));
    return deal;
}

}  // namespace frostfin::maths
