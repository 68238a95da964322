// Places for things that stand in rows, with a short last row centred beneath the others.
#pragma once

#include <algorithm>

#include "engine/base/geometry.h"

namespace frostfin {

struct CentredRows {
    int columns;
    Size cell;

    /// The middle of a cell among `count`, from the middle of them all.
    Point placeOf(int index, int count) const {
        const int row = index / columns, lastRow = (count - 1) / columns;
        const int lastColumn = std::min(count - row * columns, columns) - 1;
        return {(index % columns - lastColumn / 2.0) * cell.width, (row - lastRow / 2.0) * cell.height};
    }
};

}  // namespace frostfin
