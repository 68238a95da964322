#include "core/booksystem/sceneitems/games/direction/mazewithgravity.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/common/physicskit.h"
#include "core/libs/instructions/accelerometer.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"

namespace frostfin::direction {
namespace {

const ItemRegistration<mazewithgravity> registration("direction.mazewithgravity");

constexpr double kTiltToLearn = 1.5;  // g of tilting in all, after which the child needs the hint no more
constexpr double kBallDensity = 10, kBallFriction = 0.3, kBallBounce = 0.1;
constexpr double kAudibleKnock = 40;  // the impulse of a bump on a cane that is heard
constexpr Millis kKnockGap = 200ms;

}  // namespace

Ref<Group> mazewithgravity::build(const ItemSource& source) {
    beforeBuild(source);
    std::vector<Pair> pairs;
    for (const XmlNode& pair : requiredList("objects", "pair"))
        pairs.push_back({pair.required("character"), pair.required("object")});
    pXMLObjCharacterPairs = Cycle(pairs);
    pBox = boxOf(pItemXML.required("maze"));
    pWall = pItemXML.required("wall");
    pPitch = pWall.requiredNumber("width");
    pCell = pItemXML.required("cell");
    requiredList("puzzles", "puzzle");

    // The ball lies still until the child tilts, whatever the game before left the world's gravity at.
    physics().setGravity({});
    physics().start();
    physics().pause();

    const XmlNode hint = pItemXML.required("tilthint");
    pInstructions = make<instructions::accelerometer>(pDisplayGroup, pointOf(hint));
    pInstructions->setScale(hint.number("scale").value_or(1));
    pInstructions->startAnimation();
    return pDisplayGroup;
}

void mazewithgravity::customStartGame() {
    physics().setGravity({});
    followTilt(*this);
    listen(input().tilts, [this](const Tilt& tilt) { onAccelerometer(tilt); });
}

void mazewithgravity::nextIteration() {
    beforeNextIteration();
    physics().pause();
    discard(pMazeRepresentation);
    pWalls.clear();
    pMazeRepresentation = make<MazePicture>(pGameGroup, Size{pPitch, pPitch});
    pMaze = drawMaze(gridSizeOf(currentPuzzle()), WalkRule::plain, rng());
    pMaze->complicateMaze(rng());
    paintMaze();
    createCharacters();
    pMazeRepresentation->fitInto(pBox);
    pMazeRepresentation->pObject.object->toFront();
    pMazeRepresentation->pCharacter.object->toFront();
    // The world runs only once the whole maze stands.
    physics().start();
}

void mazewithgravity::paintMaze() {
    const GridSize size = pMaze->size();
    const Spot nook{pMaze->exit().pRow, size.columns + 1};
    std::vector<Spot> floor = size.spots();
    floor.push_back(nook);
    for (const Spot spot : floor) {
        const Ref<Image> cell = newPicture(pCell, pMazeRepresentation);
        cell->setPosition(pMazeRepresentation->centreOf(spot));
        // Mirrored tiles, so that the grain does not repeat in rows.
        if (spot.pRow % 2 == spot.pColumn % 2) cell->xScale = -1;
        if (spot.pRow % 2 == 0) cell->yScale = -1;
    }
    for (const Spot spot : size.spots()) {
        if (spot.pColumn == 1) addWall(spot, Side::west);
        if (spot.pRow == 1) addWall(spot, Side::north);
        if (!pMaze->isOpen(spot, Side::east)) addWall(spot, Side::east);
        if (!pMaze->isOpen(spot, Side::south)) addWall(spot, Side::south);
    }
    // Without walls round the goal, a ball that rolled past it would leave the maze and the round could not be won.
    for (const Side side : {Side::north, Side::south, Side::east}) addWall(nook, side);
}

void mazewithgravity::addWall(Spot spot, Side side) {
    const double thickness = pWall.requiredNumber("height");
    const Size size{pPitch + thickness, thickness};  // a wall reaches over the ends of those it meets
    const Ref<Image> picture = newPicture(pWall.text(), size, pMazeRepresentation);
    const bool across = side == Side::east || side == Side::west;
    const Point centre = pMazeRepresentation->centreOf(spot);
    const double half = pPitch / 2;
    switch (side) {
        case Side::north: picture->setPosition(centre - Point{0, half}); break;
        case Side::south: picture->setPosition(centre + Point{0, half}); break;
        case Side::west: picture->setPosition(centre - Point{half, 0}); break;
        case Side::east: picture->setPosition(centre + Point{half, 0}); break;
    }
    if (across) picture->rotation = 90;
    physics().addBody(picture, {.type = BodyType::fixed,
                                .shape = BoxShape{Rect::around({}, size)},
                                .friction = kBallFriction,
                                .bounce = kBallBounce});
    pWalls.push_back({picture, spot, side});
}

void mazewithgravity::createCharacters() {
    const Pair& pair = pXMLObjCharacterPairs.next();
    const Spot start{1, 1}, goal{pMaze->exit().pRow, pMaze->size().columns + 1};

    const Ref<Image> ball = newPicture(pair.character, pMazeRepresentation);
    ball->setPosition(pMazeRepresentation->centreOf(start));
    pMazeRepresentation->pCharacter = {ball, start};
    const Ref<Body> rolling = physics().addBody(ball, {.shape = CircleShape{pair.character.requiredNumber("width") / 2},
                                                       .density = kBallDensity,
                                                       .friction = kBallFriction,
                                                       .bounce = kBallBounce,
                                                       .isSleepingAllowed = false});
    rolling->onImpact([this](const Impact& impact) {
        if (impact.force < kAudibleKnock || pKnocked.isActive()) return;
        playSound("bounce");
        pKnocked = after(kKnockGap, [] {});
    });

    const Ref<Image> object = newPicture(pair.object, pMazeRepresentation);
    object->setPosition(pMazeRepresentation->centreOf(goal));
    pMazeRepresentation->pObject = {object, goal};
    const Ref<Body> body = physics().addBody(
        object, {.type = BodyType::fixed, .shape = CircleShape{pair.object.requiredNumber("width") / 2}});
    body->onContact([this] { onEndGame(); });
}

void mazewithgravity::onAccelerometer(const Tilt& tilt) {
    if (tilt.isShake || !pInstructions) return;
    if (pLastTilt)
        pDelta += std::abs(tilt.xGravity - pLastTilt->xGravity) + std::abs(tilt.yGravity - pLastTilt->yGravity);
    pLastTilt = tilt;
    if (pDelta > kTiltToLearn) {
        pInstructions->hide();
        pInstructions = {};  // it fades by itself, and comes back no more
    }
}

void mazewithgravity::onEndGame() {
    // The world stops at once, so the ball rests where it met the goal and touches it no more this round.
    physics().pause();
    starBurst(pMazeRepresentation, pMazeRepresentation->pCharacter.object->position());
    playSound("iterationok");
    goodAnswer();
}

}  // namespace frostfin::direction
