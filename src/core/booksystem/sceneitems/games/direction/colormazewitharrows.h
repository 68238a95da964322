// The colour maze: an arrow maze without walls, whose way is told by the colour of its cells.
// The walker starts before the first cell, and its goal waits beyond the last.
#pragma once

#include "core/booksystem/sceneitems/games/direction/mazewitharrows.h"

namespace frostfin::direction {

class colormazewitharrows : public mazewitharrows {
private:
    void readBoard() override;
    Maze createMaze(GridSize size) const override;
    void paintMaze() override;
    void createCharacters() override;
    bool canStep(Side side) const override;
    void celebrate() override;

    std::vector<XmlNode> pCells;
};

}  // namespace frostfin::direction
