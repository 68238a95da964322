// The headers of the colour coordinates board: a shuffled colour for every row and every column, drawn again until
// every object to place has a cell of its own whose row and column carry its two colours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace frostfin::perception {

struct ColourPair {
    std::string a, b;
};

struct Headers {
    std::vector<std::string> rows, columns;

    /// Whether the cell of the row and the column carries the pair's two colours, in either order.
    bool fits(int row, int column, const ColourPair& pair) const;
};

/// Whether the objects can all lie in cells that fit them, one to a cell.
bool everyObjectHasACell(const Headers& headers, const std::vector<ColourPair>& objects);

inline constexpr int kHeaderDraws = 200;

/// Rows and columns each take their own reshuffle of the colours, cut to their number. Absent when no draw within
/// so many leaves every object a cell; the colours must be at least as many as the rows and the columns.
std::optional<Headers> drawHeaders(const std::vector<std::string>& colours, int rows, int columns,
                                   const std::vector<ColourPair>& objects, Random& random, int draws = kHeaderDraws);

}  // namespace frostfin::perception
