// The rules of the two ordering games that need no screen: where the slots of a row of picture strips lie, and the
// numbers, sizes and slots of a row of one object drawn in growing sizes.
#pragma once

#include <vector>

#include "engine/base/random.h"

namespace frostfin::sortandclassify {

/// The x of each slot's left edge, from the left, for a picture `width` wide cut into `count` strips whose first
/// strip's left edge lies at `left`.
std::vector<double> stripSlots(int count, double width, double left);

struct SizeRow {
    int count = 0;
    int minStart = 1, maxStart = 1;
    int step = 1;             // between neighbouring numbers; with randomStep, the largest first difference
    bool randomStep = false;  // each difference at least 1 and no larger than the one before
    double sizeVariation = 0;
};

/// Throws std::invalid_argument for a row that cannot be sorted: fewer than two objects, a start range that is
/// empty, a step below 1, or a smallest object without size.
void checkSizeRow(const SizeRow& row);
/// The numbers of the objects, smallest first; they always grow.
std::vector<int> sizeNumbers(const SizeRow& row, Random& random);
/// The scale of each object, smallest first: the largest is 1 - variation, and each smaller one variation less.
std::vector<double> sizeScales(const SizeRow& row);
/// The x of each object's home slot, smallest first, for objects of these widths (as drawn, smallest first): the
/// largest stands at `start`, and each smaller one the width of its larger neighbour to the left of it.
std::vector<double> sizeSlots(const std::vector<double>& widths, double start);

}  // namespace frostfin::sortandclassify
