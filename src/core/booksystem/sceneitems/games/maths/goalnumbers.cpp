#include "core/booksystem/sceneitems/games/maths/goalnumbers.h"

#include <algorithm>

namespace frostfin::maths {

std::vector<int> drawOtherGoalNumbers(int result, int goals, int maximum, Random& random) {
    // 1..range less the result must hold goals - 1 numbers; the result is never above the maximum.
    const int range = std::max(maximum, goals);
    std::vector<int> numbers;
    while (std::ssize(numbers) < goals - 1) {
        const int number = random.between(1, random.between(1, range));
        if (number != result && std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace frostfin::maths
