// The app's one random source. The same seed gives the same draws with every compiler.
#pragma once

#include <cstdint>
#include <iterator>

namespace frostfin {

class Random {
public:
    explicit Random(std::uint64_t seed) : pState(seed) {}

    /// From 0 up to, but not including, 1.
    double real();
    double real(double low, double high) { return low + real() * (high - low); }
    /// From low to high, both included. An empty range gives low.
    int between(int low, int high);
    bool chance(double probability) { return real() < probability; }
    /// One element of a list. Throws when the list is empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return *std::next(std::begin(list), index(std::size(list)));
    }

private:
    int index(std::size_t count);

    std::uint64_t pState;
};

/// The running app's source. Rules that need no screen take a Random& instead.
Random& rng();

}  // namespace frostfin
