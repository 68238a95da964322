/*
 * Plays rounds that each last until a goal. nextThrow puts the ball home and sends the basket to a
 * random height; only when that glide ends does endMoveAnimation set pUserCanPlay, which lets
 * PullThrow pass a pull on to throwBall. From there either a sensor piece of the basket is touched
 * and scoreBasket ends the round, or pTimer runs out and nextThrow begins again in the same round.
 * Open input means that the throw can still score.
 */
#include "core/booksystem/sceneitems/games/arcade/simplebasket.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/bodies.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/drag.h"
#include "engine/base/random.h"

namespace frostfin::arcade {
namespace {

const ItemRegistration<simplebasket> registration("arcade.simplebasket");

constexpr double kAudibleBounce = 50;
constexpr Millis kGlideTime = 1000ms, kThrowTime = 6000ms;

}  // namespace

Ref<Group> simplebasket::build(const ItemSource& source) {
    beforeBuild(source);
    physics().start();
    physics().setGravity(BasketThrow::gravity);
    pArrowXML = pItemXML.required("arrow");
    // The order counts: buildBasket brings the ball in front of the basket's back, and the hint
    // path starts from pHome, which buildBall sets.
    buildFloor();
    buildBall(pItemXML.required("ball"));
    buildBasket(pItemXML.required("basket"));
    pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{pHome, pHome + BasketThrow::hintPull});
    return pDisplayGroup;
}

void simplebasket::buildFloor() {
    newWall(pGameGroup, Rect::at({-100, visibleCanvas().bottom}, {1433, 20}))->onImpact([this](const Impact& impact) {
        if (isInputOpen() && impact.force > kAudibleBounce) playSound("basketbounce");
    });
}

void simplebasket::buildBall(const XmlNode& element) {
    pBall = newPicture(element);
    pHome = pBall->position();
    pBallBody = physics().addBody(pBall, {.shape = CircleShape{pBall->width() / 2},
                                          .density = 1,
                                          .friction = 1,
                                          .bounce = 0.5,
                                          .isSleepingAllowed = false});
    pBallBody->setActive(false);
    pThrow.emplace(*this, pBall,
                   PullThrow::Rules{.canThrow = [this] { return pUserCanPlay; },
                                    .onAim = [this](Point pull) { showArrows(pull); },
                                    .onThrow = [this](Point pull) { throwBall(pull); }});
}

// The ball passes between the basket's back and its front.
void simplebasket::buildBasket(const XmlNode& element) {
    pUpperPosition = element.requiredInteger("upperposition");
    pDownPosition = element.requiredInteger("downposition");
    pBasket = newGroup(pGameGroup);
    pBasket->setPosition(element.position());
    newPicture(element.required("back"), pBasket);
    // The result is dropped: the line only demands at least one piece, since the loop below would
    // silently do nothing for an empty list.
    element.required("physics").required("item");
    for (const XmlNode& piece : element.children("physics", "item")) buildBasketPiece(piece);
    pBall->toFront();
    if (const auto front = element.child("front")) attachToBasket(newPicture(*front), *front);
}

void simplebasket::buildBasketPiece(const XmlNode& element) {
    const auto piece = newUnseenBox(pGameGroup, element);
    attachToBasket(piece, element);
    physics()
        .addBody(piece, {.type = BodyType::fixed, .isSensor = element.flag("issensor")})
        ->onCollision([this, element](const Collision& collision) { basketItemCollision(element, collision); });
}

// Only the offset in y is kept, as the basket never moves sideways. With the basket at 300 and a
// piece 40 below it, the piece starts at 340; when the basket goes to 200, moveBasket sends the
// piece to 240.
void simplebasket::attachToBasket(const Ref<DisplayObject>& object, const XmlNode& element) {
    object->setPosition(pBasket->position() + element.position());
    pPieces.push_back({object, element.position().y});
}

void simplebasket::nextIteration() {
    ++pIteration;
    nextThrow();
}

void simplebasket::nextThrow() {
    pBallBody->setActive(false);
    pBallBody->setVelocity({});
    pBallBody->setAngularVelocity(0);
    pBall->setPosition(pHome);
    moveBasket(rng().between(pUpperPosition, pDownPosition));
    openInput();
    if (pInstructions) pInstructions->startAnimation();
}

void simplebasket::moveBasket(double y) {
    // Pieces and basket share one time and easing, so they stay together on the way. The callback
    // hangs on the basket alone and so runs once per glide.
    for (const auto& [object, top] : pPieces)
        tween(object, {.y = y + top, .time = kGlideTime, .easing = easing::inOutQuad});
    tween(pBasket,
          {.y = y, .time = kGlideTime, .easing = easing::inOutQuad, .onComplete = [this] { endMoveAnimation(); }});
}

void simplebasket::endMoveAnimation() {
    pUserCanPlay = true;
    physics().start();
    playSound("whistle");
}

void simplebasket::showArrows(Point pull) {
    resetDisplayObjectsTable(pArrows);
    const Color first = hex2rgb(pArrowXML.attribute("color1")), last = hex2rgb(pArrowXML.attribute("color2"));
    // Measured from the pull back to the origin, so the arrows point against the pull: (-100, 0)
    // gives an angle to the right.
    const double aim = angleBetween(pull, {});
    for (const auto& [place, color] : BasketThrow::dots(pBall->position(), pull, first, last)) {
        const Ref<Image> arrow = pArrows.emplace_back(newPicture(pArrowXML));
        arrow->setPosition(place);
        arrow->rotation = aim;
        arrow->tint = color;
    }
}

void simplebasket::throwBall(Point pull) {
    resetDisplayObjectsTable(pArrows);
    pUserCanPlay = false;
    BasketThrow::launch(pBallBody, pull);
    // A miss is not detected as such: a goal cancels this timer, and without one the next throw
    // starts after six seconds.
    pTimer = after(kThrowTime, [this] { nextThrow(); });
    destroyInstructions();
}

void simplebasket::basketItemCollision(const XmlNode& piece, const Collision& collision) {
    if (!isInputOpen()) return;  // the throw has scored already
    if (const auto sound = piece.attribute("audiofile"); sound && collision.began) playSound(*sound);
    if (piece.flag("issensor")) scoreBasket();
}

void simplebasket::scoreBasket() {
    // Input closes first, so that further contacts of this throw cannot score. Then the timer
    // goes, or nextThrow would take the ball away during the pause. With 3 rounds, the goal in the
    // third finds 3 < 3 false and completes the game.
    closeInput();
    pTimer.cancel();
    playSound("goal");
    dispatchIterationOK();
    pTimer = after(kAnswerPause,
                   [this] { pIteration < pIterations ? nextIteration() : dispatchCompleted({.hasLevels = false}); });
}

}  // namespace frostfin::arcade
