/*
 * Looks up a round's limits in a small table and draws its list from shuffled object numbers.
 */
#include "core/booksystem/sceneitems/games/memory/shoplistrules.h"

#include <algorithm>
#include <array>

#include "core/libs/tablehelper.h"

namespace frostfin::memory {
namespace {

constexpr std::array<ListRow, 6> kRows{{{1, 3}, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 2}}};

}  // namespace

ListRow listRow(int round, int kindsInShop) {
    ListRow row = kRows[std::clamp(round, 1, static_cast<int>(kRows.size())) - 1];
    row.kinds = std::min(row.kinds, kindsInShop);
    return row;
}

std::vector<ListEntry> drawList(int round, int kindsInShop, Random& random) {
    const ListRow row = listRow(round, kindsInShop);
    const std::vector<int> order = unsortedTable(kindsInShop, random);
    std::vector<ListEntry> list;
    // The shuffled numbers count from 1 and objects from 0, hence the -1. No number comes twice,
    // so neither does an animal.
    for (int i = 0; i < row.kinds; ++i) list.push_back({order[i] - 1, random.between(1, row.mostEach)});
    return list;
}

}  // namespace frostfin::memory
