/*
 * Deals colour headers for a grid and makes sure that a set of two-coloured objects can be seated
 * under them. drawHeaders shuffles and cuts the colours and hands each draw to
 * everyObjectHasACell, which asks fits about single cells. Nothing is kept between calls but the
 * state of the random source.
 */
#include "core/booksystem/sceneitems/games/perception/coordinateboard.h"

#include <functional>

#include "core/libs/tablehelper.h"

namespace frostfin::perception {

bool Headers::fits(int row, int column, const ColourPair& pair) const {
    const std::string &across = rows[row], &down = columns[column];
    return (across == pair.a && down == pair.b) || (across == pair.b && down == pair.a);
}

// A matching of objects to cells, grown one object at a time along augmenting paths.
bool everyObjectHasACell(const Headers& headers, const std::vector<ColourPair>& objects) {
    const int rows = getLength(headers.rows), columns = getLength(headers.columns);
    std::vector<int> holder(rows * columns, -1);  // the object in each cell
    // The tried marks are shared down the recursion, so one search enters a cell at most once and
    // must end. If object 0 holds cell 0 and object 1 fits only cell 0, object 0 is asked to move;
    // once it finds cell 1, object 1 takes cell 0.
    std::function<bool(int, std::vector<bool>&)> place = [&](int object, std::vector<bool>& tried) {
        for (int cell = 0; cell < rows * columns; ++cell) {
            // Cells are numbered row by row: with 3 columns, cell 5 is row 1, column 2.
            if (tried[cell] || !headers.fits(cell / columns, cell % columns, objects[object])) continue;
            tried[cell] = true;
            if (holder[cell] < 0 || place(holder[cell], tried)) {
                holder[cell] = object;
                return true;
            }
        }
        return false;
    };
    for (int object = 0; object < getLength(objects); ++object) {
        std::vector<bool> tried(rows * columns, false);
        if (!place(object, tried)) return false;
    }
    return true;
}

std::optional<Headers> drawHeaders(const std::vector<std::string>& colours, int rows, int columns,
                                   const std::vector<ColourPair>& objects, Random& random, int draws) {
    // With fewer colours, the resize below would pad the headers with empty names.
    if (getLength(colours) < std::max(rows, columns)) return {};
    while (draws-- > 0) {
        Headers headers{unsortTable(colours, random), unsortTable(colours, random)};
        headers.rows.resize(rows);
        headers.columns.resize(columns);
        if (everyObjectHasACell(headers, objects)) return headers;
    }
    return {};
}

}  // namespace frostfin::perception
