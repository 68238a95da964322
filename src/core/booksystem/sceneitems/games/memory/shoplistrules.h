// The shopping list: how many different animals it names and how many of each, round by round, and drawing one.
#pragma once

#include <vector>

#include "engine/base/random.h"

namespace frostfin::memory {

struct ListRow {
    int kinds;     // different animals on the list
    int mostEach;  // each is wanted from 1 to this many times
};

/// The row of a round, from 1. Later rounds than the table has keep to its last row, and a row never asks for more
/// kinds than the shop has.
ListRow listRow(int round, int kindsInShop);

struct ListEntry {
    int object;  // from 0, in the shop's order
    int count;
};

/// The shop's objects in a shuffled order that is never the shop's own, cut to the row's kinds, each with its count.
std::vector<ListEntry> drawList(int round, int kindsInShop, Random& random = rng());

}  // namespace frostfin::memory
