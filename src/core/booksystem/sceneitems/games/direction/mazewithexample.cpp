/*
 * Lays a trail of pictures along a maze path and lets an animated walker collect them. The map of
 * remaining pieces is also the rule for moving: a step is possible only onto a cell that still
 * holds one, and taking the step removes it. The walls of the maze are neither painted nor
 * consulted.
 */
#include "core/booksystem/sceneitems/games/direction/mazewithexample.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"

namespace frostfin::direction {
namespace {

const ItemRegistration<mazewithexample> registration("direction.mazewithexample");

// North and south share one sequence.
constexpr std::array kSequences{"up", "up", "left", "right"};  // in the order of kSides
constexpr double kBumpShare = 0.5;

}  // namespace

Ref<Group> mazewithexample::build(const ItemSource& source) {
    beforeBuild(source, Character::builtByGame);
    pFloor = pItemXML.required("cell");
    pReferenceObject = pItemXML.required("referenceobject");
    pWalkerXML = pItemXML.required("character");
    const double cellSize = pFloor.requiredNumber("width");
    // The cells are square: their width serves as the pitch both ways.
    pPitch = {cellSize, cellSize};
    buildControls();
    return pDisplayGroup;
}

Maze mazewithexample::createMaze(GridSize size) const {
    // noTouch is what makes canStep unambiguous; on a path that touched itself, the walker could
    // skip part of the trail.
    return drawMaze(size, WalkRule::noTouch, rng());
}

void mazewithexample::paintMaze() {
    for (const Spot spot : pMaze->size().spots()) paint(pFloor, spot);
    // Pieces left from the round before would otherwise still count as cells to step on.
    pTrail.clear();
    for (const Spot spot : pMaze->path()) pTrail[spot] = paint(pReferenceObject, spot);
}

void mazewithexample::createCharacters() {
    pCharacterAnimation = newItem<animation>(pMazeRepresentation, pWalkerXML, pResourcePath, pBasePath);
    pCharacterAnimation->pId = "character";
    // Only the walker is set here; the goal is not, and celebrate works from the walker's
    // position.
    walker() = {pCharacterAnimation->pDisplayGroup, kDoorstep};
    walker().object->setPosition(pMazeRepresentation->centreOf(kDoorstep));
}

void mazewithexample::tryToMoveCharacter(const Touch& touch, Side side) {
    gSoundManager->stopVoiceOff();
    // Started before the base class handles the touch, so it plays even for a step that is then
    // refused.
    if (touch.released()) pCharacterAnimation->startAnimation(kSequences[static_cast<int>(side)]);
    arrowmaze::tryToMoveCharacter(touch, side);
}

// The trail never runs alongside itself, so the only piece of it next to the walker is the next one.
bool mazewithexample::canStep(Side side) const {
    return pTrail.contains(walker().spot.neighbour(side));
}

void mazewithexample::step(Side side) {
    // Call this only for a side that canStep accepts, as an absent key would give an empty node
    // with nothing mapped. The lookup must also come while the walker's spot is still the cell
    // being left.
    pTrail.extract(walker().spot.neighbour(side)).mapped()->isVisible = false;
    arrowmaze::step(side);
}

void mazewithexample::refuse(Side side) {
    playSound("snap");
    bump(side, kBumpShare);
}

void mazewithexample::celebrate() {
    starBurst(pMazeRepresentation, walker().object->position() + Point{pPitch.width * pMazeRepresentation->xScale, 0});
}

}  // namespace frostfin::direction
