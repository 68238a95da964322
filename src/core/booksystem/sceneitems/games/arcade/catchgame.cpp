/*
 * Provides the field that catching games share: floor, basket, falling things, the clock's tick
 * and the end of play. buildField needs pBucket to be set already; startField then connects the
 * tilts and the sweeping of the floor. Tilts and drags both pass through steerTo to moveBucket,
 * which keeps the basket inside the field and takes the parts in pBucketPhysics along. The derived
 * game can hold the basket still through tiltGain and followsFinger, and receives its catches in
 * onBallInBucket.
 */
#include "core/booksystem/sceneitems/games/arcade/catchgame.h"

#include "core/booksystem/sceneitems/games/common/bodies.h"
#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/libs/canvas.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace frostfin::arcade {
namespace {

constexpr Rect kFloor{0, 980, 1333, 1000};
constexpr double kBucketMargin = 20;  // above the visible bottom
constexpr double kHintTravel = 200;   // a child who has moved the catcher this far needs no more hint
constexpr int kTiltsPerSecond = 100;

}  // namespace

void catchgame::buildField(double width, const std::optional<XmlNode>& bucketFront) {
    // The page puts these games at its corner and they count in its coordinates, so their area is the whole page.
    pGameGroup->setPosition(kCanvasCentre);
    physics().start();
    engine().platform().window.setAccelerometerRate(kTiltsPerSecond);
    pFalling = newGroup(pDisplayGroup);
    newWall(pDisplayGroup, kFloor)->onCollision([](const Collision& collision) { collision.other->removeSelf(); });

    // The front has no body, but it shares the list with the boxes so that it moves with the
    // basket, at no offset.
    if (bucketFront) pBucketPhysics.push_back({newPicture(*bucketFront, pDisplayGroup), {}});
    for (const XmlNode& box : requiredList("bucketphysics", "box")) buildBox(box);
    // Half the basket's width is kept free at either end: in a field of 1000, a basket of 200
    // moves between 100 and 900 and starts at 500.
    pMinX = pBucket->width() / 2;
    pMaxX = width - pMinX;
    pOriginalX = width / 2;
    // Shifts the basket until its lower edge is 20 above the visible bottom. This has to come
    // before moveBucket, which places the boxes by the basket's y as well.
    pBucket->y += visibleCanvas().bottom - kBucketMargin - pBucket->toParent()(*pBucket->localBounds()).bottom;
    moveBucket(pOriginalX);
    makeBucketDraggable();
}

void catchgame::buildBox(const XmlNode& element) {
    const auto box = newUnseenBox(pDisplayGroup, element);
    pBucketPhysics.push_back({box, pointOf(element)});

    const Ref<Body> body =
        physics().addBody(box, {.type = BodyType::fixed, .friction = 0, .bounce = 0, .isSleepingAllowed = false});
    // Only the boxes marked as sensors report a catch.
    if (!element.flag("sensor")) return;
    body->onCollision([this](const Collision& collision) {
        if (collision.began && isInputOpen()) onBallInBucket(collision.other);  // nothing counts after the end
    });
}

void catchgame::makeBucketDraggable() {
    // A drag keeps the basket's height, and while the game forbids following it keeps the x too.
    const auto alongTheBottom = [this](Point place) {
        return Point{followsFinger() ? place.x : pBucket->x, pBucket->y};
    };
    pDrag = makeDraggable(pBucket, {.comesToFront = false,
                                    .constrain = alongTheBottom,
                                    .onMove = [this] { steerTo(pBucket->x); },
                                    .onAbort = [] {}});
}

void catchgame::startField() {
    discard(pCard);
    // Positive yGravity moves the basket left. A gain of 0 leaves it where it is.
    listen(input().tilts, [this](const Tilt& tilt) { steerTo(pBucket->x - tilt.yGravity * tiltGain()); });
    everyFrame([this] { clearFloor(); });
}

void catchgame::steerTo(double x) {
    moveBucket(x);
    // Measured after the clamping, so pushing against an end of the field does not count as
    // travel.
    if (std::abs(pBucket->x - pOriginalX) > kHintTravel) destroyInstructions();
}

void catchgame::moveBucket(double x) {
    pBucket->x = std::max(pMinX, std::min(x, pMaxX));
    for (const auto& [object, offset] : pBucketPhysics) object->setPosition(pBucket->position() + offset);
}

// What is knocked past an end of the floor would otherwise fall for ever.
void catchgame::clearFloor() {
    // Walks a copy of the list, because removeSelf changes the original.
    for (const auto& object : std::vector(pFalling->children()))
        if (object->y > kFloor.top) object->removeSelf();
}

// Above what the screen shows, which on a near-square screen reaches above the canvas.
double catchgame::dropHeight() {
    // With the visible top at -100 things start 100 higher than kDropHeight; with it at 0 or below
    // that on the screen, at kDropHeight itself.
    return std::min(kDropHeight, visibleCanvas().top + kDropHeight);
}

Ref<catchgame::Ball> catchgame::newBall(int fromX, int toX) {
    const Ref<Ball> ball = make<Ball>(pFalling);
    ball->x = randomAbove(fromX, toX);
    ball->y = dropHeight();
    return ball;
}

Ref<Body> catchgame::dressBall(const Ref<Ball>& ball, const XmlNode& element, double density) {
    newPicture(element, ball);
    BodyOptions body = materialOf(element);
    body.type = BodyType::dynamic;
    body.density = density;
    // A radius in the XML replaces whatever shape materialOf has chosen.
    if (const auto radius = element.number("radius")) body.shape = CircleShape{*radius};
    return physics().addBody(ball, body);
}

void catchgame::dropCard(const Ref<Group>& parent, double x) {
    dealCard(parent, {.faceScale = 0.35, .scale = 0.5}, {x, dropHeight()});
}

bool catchgame::countDown() {
    pTimeText->changeText(timeToString(--pTime));
    if (pTime <= kLastSeconds) {
        popIn(*this, pTimeText->pDisplayGroup, 0.1, 1000ms);
        playSound("beep");
    }
    // True at the very tick that reaches zero and not after it, so the caller has to stop counting
    // then.
    return pTime == 0;
}

void catchgame::stopPlay() {
    // Closed first, so that the sensor boxes ignore the balls still falling while the drag is let
    // go.
    closeInput();
    pDrag->release();
    input().releaseAllFocus();
    playSound("gameover");
}

}  // namespace frostfin::arcade
