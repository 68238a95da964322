#include "core/booksystem/sceneitems/games/maths/weighing.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/libs/tablehelper.h"
#include "engine/base/log.h"

namespace frostfin::maths {
namespace {

// So many redraws all end alike once in a very long while; the last kind is then changed by hand.
constexpr int kPatternDraws = 1000;

int drawCount(CountRange range, Random& random) {
    return range.least >= range.most ? range.least : random.between(range.least, range.most);
}

}  // namespace

std::vector<int> balanceTargets(const std::vector<CountRange>& ranges, int room, Random& random) {
    std::vector<int> counts;
    int sum = 0;
    for (const CountRange& range : ranges) {
        const int count = drawCount(range, random);
        sum += count;
        counts.push_back(sum > room ? 0 : std::max(count, 0));
    }
    // An empty right pan would balance at once, and the round could not be played.
    if (!counts.empty() && std::ranges::all_of(counts, [](int count) { return count == 0; }))
        counts.front() = std::clamp(drawCount(ranges.front(), random), 1, std::max(room, 1));
    return counts.size() < 2 ? counts : unsortTable(counts, random);
}

std::vector<int> seriesPattern(CountRange length, int kinds, Random& random) {
    const bool canDiffer = kinds >= 2 && std::max(length.least, length.most) >= 2;
    if (!canDiffer)
        reportFault(Fault::Kind::badContent,
                    fmt::format("[SERIES] - a pattern of {} to {} of {} kinds cannot end otherwise than it begins",
                                length.least, length.most, kinds));
    std::vector<int> pattern;
    for (int draw = 0; draw < kPatternDraws; ++draw) {
        pattern.assign(std::max(drawCount(length, random), 1), 0);
        for (int& kind : pattern) kind = random.between(0, std::max(kinds, 1) - 1);
        if (!canDiffer || pattern.front() != pattern.back()) return pattern;
    }
    if (pattern.size() < 2) pattern.resize(2, pattern.front());
    pattern.back() = (pattern.front() + random.between(1, kinds - 1)) % kinds;
    return pattern;
}

}  // namespace frostfin::maths
