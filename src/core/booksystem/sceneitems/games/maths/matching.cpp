/*
 * Deals a round's operations with results that differ, and works out a maximum large enough for
 * that.
 */
#include "core/booksystem/sceneitems/games/maths/matching.h"

#include <fmt/core.h>

namespace frostfin::maths {

std::vector<DrawnOperation> dealMatches(const OperationSettings& settings, std::size_t count, Random& random) {
    // Each listed kind has maximum - 1 results of its own.
    if (static_cast<int>(count) > settings.maximum - 1)
        throw XmlError(fmt::format("{} operations need a @max of {} at least", count, count + 1));
    OperationGenerator generator;
    std::vector<DrawnOperation> operations;
    while (operations.size() < count) operations.push_back(generator.createComplexOperation(settings, random));
    return operations;
}

int puzzleMaximum(int least, int most, int pairs) {
    // With 4 pairs, 1 to 3 is too narrow and gives 7; 5 to 8 just fits and stays 8. For 0 to 3 the
    // last line raises 3 to 5.
    const int maximum = most - least + 1 < pairs ? most + pairs : most;
    return std::max(maximum, pairs + 1);
}

}  // namespace frostfin::maths
