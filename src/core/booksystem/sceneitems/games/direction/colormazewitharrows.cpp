/*
 * Gives the arrow maze a board on which one cell picture marks the path and the other pictures
 * fill the remaining spots. The pictures are put in a new order for every round, and the maze
 * itself decides which steps are allowed, not the look of a cell.
 */
#include "core/booksystem/sceneitems/games/direction/colormazewitharrows.h"

#include "core/booksystem/sceneitems/games/common/effects.h"

namespace frostfin::direction {
namespace {

const ItemRegistration<colormazewitharrows> registration("direction.colormazewitharrows");

}  // namespace

void colormazewitharrows::readBoard() {
    const double cellSize = pItemXML.required("maze").requiredNumber("cellsize");
    pPitch = {cellSize, cellSize};
    pCells = pItemXML.children("cells", "cell");
    // One picture goes to the path, and at least one must be left for offPath to pick from.
    if (pCells.size() < 2) throw XmlError("the colour maze needs two or more cells");
}

Maze colormazewitharrows::createMaze(GridSize size) const {
    return drawMaze(size, WalkRule::noTouch, rng());
}

void colormazewitharrows::paintMaze() {
    const std::vector<XmlNode> cells = unsortTable(pCells);
    const std::vector<XmlNode> offPath(cells.begin() + 1, cells.end());
    for (const Spot spot : pMaze->size().spots())
        paint(pMaze->isPath(spot) ? cells.front() : rng().pick(offPath), spot);
}

void colormazewitharrows::createCharacters() {
    // The second place lies one cell east of the exit, so the round ends with the walker beside
    // it, not on it.
    dealPair(kDoorstep, pMaze->exit().neighbour(Side::east));
}

bool colormazewitharrows::canStep(Side side) const {
    // Also refuses a neighbour beyond the grid as long as isPath() counts it as no path; the spot
    // is passed on without a check of its own.
    return pMaze->isPath(walker().spot.neighbour(side));
}

void colormazewitharrows::celebrate() {
    starBurst(pMazeRepresentation, goal().object->position());
}

}  // namespace frostfin::direction
