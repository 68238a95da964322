/*
 * Picks gaps by using up a copy of the allowed letters, and builds the offer from the missing
 * letters plus the shuffled rest.
 */
#include "core/booksystem/sceneitems/games/language/missingletters.h"

#include "core/libs/tablehelper.h"

namespace frostfin::language {

std::vector<std::size_t> chooseGaps(const Letters& word, const Letters& allowed, std::size_t most, Random& random) {
    Letters unused = allowed;
    std::vector<std::size_t> gaps;
    // Positions count from 1. A letter found is erased from `unused`, so ANNA with A and N allowed
    // yields one A and one N.
    for (const int position : unsortedTable(getLength(word), random))
        if (std::erase(unused, word[position - 1])) gaps.push_back(position - 1);
    gaps = unsortTable(gaps, random);
    gaps.resize(std::min(most, gaps.size()));
    return gaps;
}

Letters offerLetters(const Letters& missing, Letters allowed, Random& random) {
    for (const std::string& letter : missing) std::erase(allowed, letter);
    Letters offered(missing.rbegin(), missing.rend());
    return merge(offered, unsortTable(allowed, random));
}

}  // namespace frostfin::language
