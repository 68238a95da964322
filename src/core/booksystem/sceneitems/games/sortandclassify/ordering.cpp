/*
 * Computes rows for ordering games from plain numbers, without touching the display. The size
 * functions share one indexing, smallest object first, so entry k of numbers, scales, widths and
 * slots means the same object.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/ordering.h"

#include <stdexcept>

namespace frostfin::sortandclassify {

// A width of 901 in 4 strips from 10 gives 10, 235.25, 460.5 and 685.75.
std::vector<double> stripSlots(int count, double width, double left) {
    std::vector<double> slots;
    for (int slot = 0; slot < count; ++slot) slots.push_back(left + slot * width / count);
    return slots;
}

void checkSizeRow(const SizeRow& row) {
    if (row.count < 2) throw std::invalid_argument("a row to sort needs two objects or more");
    if (row.maxStart < row.minStart) throw std::invalid_argument("the largest first number is below the smallest");
    if (row.step < 1) throw std::invalid_argument("the numbers must grow by at least 1");
    // Five objects at 0.2 are refused: the smallest scale would be 1 - 0.2 * 5 = 0.
    if (row.sizeVariation < 0 || row.sizeVariation * row.count >= 1)
        throw std::invalid_argument("the smallest object would have no size");
}

std::vector<int> sizeNumbers(const SizeRow& row, Random& random) {
    checkSizeRow(row);
    std::vector<int> numbers{random.between(row.minStart, row.maxStart)};
    int difference = row.step;
    while (static_cast<int>(numbers.size()) < row.count) {
        // Overwriting the limit keeps later differences from growing: after a 3, the next is 1 to
        // 3.
        if (row.randomStep) difference = random.between(1, difference);
        numbers.push_back(numbers.back() + difference);
    }
    return numbers;
}

std::vector<double> sizeScales(const SizeRow& row) {
    checkSizeRow(row);
    std::vector<double> scales;
    for (int k = 0; k < row.count; ++k) scales.push_back(1 - row.sizeVariation * (row.count - k));
    return scales;
}

std::vector<double> sizeSlots(const std::vector<double>& widths, double start) {
    std::vector<double> slots(widths.size());
    double x = start;
    // Runs from largest to smallest: widths 10, 20, 30 with start 100 give slots 50, 70, 100.
    for (std::size_t k = widths.size(); k-- > 0;) {
        slots[k] = x;
        x -= widths[k];
    }
    return slots;
}

}  // namespace frostfin::sortandclassify
