/*
 * Derives each draw from one 64-bit state that moves on by a fixed step, so results depend on the
 * order of calls.
 */
#include "engine/base/random.h"

#include <stdexcept>

namespace frostfin {

// SplitMix64: tiny, fast, and good from any seed.
double Random::real() {
    std::uint64_t bits = pState += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // For 1 to 6, a draw of 0.5 gives 1 + 3 = 4. The span is a double because high - low can
    // overflow an int.
    return static_cast<int>(low + static_cast<std::int64_t>(real() * (static_cast<double>(high) - low + 1)));
}

int Random::index(std::size_t count) {
    if (count == 0) throw std::out_of_range("a draw from an empty list");
    return between(0, static_cast<int>(count) - 1);
}

}  // namespace frostfin
