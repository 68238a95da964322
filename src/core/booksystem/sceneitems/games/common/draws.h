// Random draws that always end, and the shuffled cycle from which games deal their words and pictures.
#pragma once

#include <optional>
#include <stdexcept>

#include "core/libs/tablehelper.h"

namespace frostfin {

inline constexpr int kDrawAttempts = 1000;

/// Draws until a result is accepted. Absent when none is within so many attempts.
template <class Draw, class Accept>
auto drawUntil(Draw draw, Accept accept, int attempts = kDrawAttempts) -> std::optional<decltype(draw())> {
    while (attempts-- > 0)
        if (auto result = draw(); accept(result)) return result;
    return {};
}

/// `low` plus a whole number from 1 to `high` - `low`: the way in which the games' data gives a range.
inline int randomAbove(int low, int high, Random& random = rng()) {
    return random.between(std::min(low + 1, high), high);
}

/// Shuffled once, then dealt in that order round and round.
template <class T>
class Cycle {
public:
    Cycle() = default;
    explicit Cycle(const std::vector<T>& items, Random& random = rng()) : pItems(unsortTable(items, random)) {}

    const T& next() {
        if (pItems.empty()) throw std::out_of_range("there is nothing to deal");
        return pItems[pIndex++ % pItems.size()];
    }
    const std::vector<T>& items() const { return pItems; }

private:
    std::vector<T> pItems;
    std::size_t pIndex = 0;
};

}  // namespace frostfin
