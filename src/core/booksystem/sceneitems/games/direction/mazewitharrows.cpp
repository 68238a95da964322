/*
 * Builds a walled maze for each round, paints its floor and borders, and decides whether a step is
 * possible by looking up the wall on that side. The board's pictures and pitch are read once in
 * build, while the walker and goal come from a cycle of pairs that advances with every deal.
 * Steps, refusals and celebrations plug into the arrow maze base class.
 */
#include "core/booksystem/sceneitems/games/direction/mazewitharrows.h"

#include "core/booksystem/sceneitems/games/common/effects.h"

namespace frostfin::direction {
namespace {

const ItemRegistration<mazewitharrows> registration("direction.mazewitharrows");

constexpr Millis kWrongPause = 500ms;
constexpr double kBumpShare = 1.0 / 3;

}  // namespace

Ref<Group> mazewitharrows::build(const ItemSource& source) {
    beforeBuild(source);
    std::vector<Pair> pairs;
    for (const XmlNode& pair : requiredList("objects", "pair"))
        pairs.push_back({pair.required("character"), pair.required("object")});
    pXMLObjCharacterPairs = Cycle(pairs);
    // Virtual, so a derived game can read a board of its own while sharing the pairs and controls.
    readBoard();
    buildControls();
    return pDisplayGroup;
}

void mazewitharrows::readBoard() {
    const XmlNode walls = pItemXML.required("walls");
    pPitch = {walls.requiredNumber("width"), walls.requiredNumber("height")};
    pVertical = {walls.required("wallv"), walls.required("nowallv")};
    pHorizontal = {walls.required("wallh"), walls.required("nowallh")};
    pFloor = pItemXML.required("cell");
}

Maze mazewitharrows::createMaze(GridSize size) const {
    Maze maze = drawMaze(size, WalkRule::plain, rng());
    maze.complicateMaze(rng());
    return maze;
}

// The outer wall is left to the page's scenery.
void mazewitharrows::paintMaze() {
    const std::vector<Spot> spots = pMaze->size().spots();
    // The whole floor goes down first, so that no cell covers a border painted earlier.
    for (const Spot spot : spots) paint(pFloor, spot);
    for (const Spot spot : spots) {
        // East and south suffice: a cell's west and north borders are painted by its neighbours,
        // so none appears twice.
        paintBorder(pVertical, spot, Side::east);
        paintBorder(pHorizontal, spot, Side::south);
    }
}

void mazewitharrows::paintBorder(const Border& border, Spot spot, Side side) {
    const Spot beyond = spot.neighbour(side);
    if (!pMaze->size().contains(beyond)) return;
    const Ref<Image> picture = paint(pMaze->isOpen(spot, side) ? border.gap : border.wall, spot);
    // The border sits halfway between the two centres: at 0 and 100 across, it lands at 50.
    picture->setPosition((picture->position() + pMazeRepresentation->centreOf(beyond)) / 2);
}

void mazewitharrows::createCharacters() {
    dealPair(pMaze->path().front(), pMaze->exit());
}

void mazewitharrows::dealPair(Spot start, Spot goalShownAt) {
    const Pair& pair = pXMLObjCharacterPairs.next();
    // The goal's spot is the exit cell even when its picture is shown elsewhere.
    goal() = {paint(pair.object, goalShownAt), pMaze->exit()};
    walker() = {paint(pair.character, start), start};
}

bool mazewitharrows::canStep(Side side) const {
    // East of the exit cell counts as open too, since the walk opened that outer wall.
    return pMaze->isOpen(walker().spot, side);
}

void mazewitharrows::refuse(Side side) {
    badAnswer(reopenInput(), kWrongPause);
    bump(side, kBumpShare);
}

void mazewitharrows::celebrate() {
    starBurst(pMazeRepresentation, goal().object->position());
    goal().object->isVisible = false;
}

}  // namespace frostfin::direction
