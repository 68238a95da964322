// The operations of the two matching drags: each round pairs a few operations with their results, which must all
// differ so that every result has one place only. Nothing here needs a screen.
#pragma once

#include "core/booksystem/sceneitems/games/maths/operations.h"

namespace frostfin::maths {

/// `count` operations with different results. Throws an XmlError when the maximum leaves fewer than `count`
/// results, since twin results would make one of two equal stones wrong.
std::vector<DrawnOperation> dealMatches(const OperationSettings& settings, std::size_t count, Random& random = rng());

/// The largest operand and result of a round of the operation puzzle, from its puzzle's @min and @max, for `pairs`
/// pairs: raised by the pairs when the range is narrower than they are, and always high enough that each of them has
/// a result of its own.
int puzzleMaximum(int least, int most, int pairs);

}  // namespace frostfin::maths
