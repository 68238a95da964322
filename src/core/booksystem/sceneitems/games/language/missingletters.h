// Which letters of a word are left out, and which letters the child is offered for them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"

namespace frostfin::language {

using Letters = std::vector<std::string>;

/// The indices of at most `most` letters of the word, in a random order. They are allowed ones, and all differ.
std::vector<std::size_t> chooseGaps(const Letters& word, const Letters& allowed, std::size_t most,
                                    Random& random = rng());

/// The missing letters, last first, and then the other allowed ones in a random order.
Letters offerLetters(const Letters& missing, Letters allowed, Random& random = rng());

}  // namespace frostfin::language
