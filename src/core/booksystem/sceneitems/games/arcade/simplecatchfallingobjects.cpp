/*
 * Drops things at random moments until a clock runs out, and decides what happens to each one that
 * reaches the cat. createBall keeps itself going by setting pBallCreatorTimer again at each drop,
 * while pWatchTimer drives the clock; updateTime cancels both at the end. onBallInBucket tells
 * three cases apart: a ball with points is eaten and scores, one without hurts the cat, and
 * anything else is the card. A hurt sets pSuffering, which weakens the steering until the red
 * flash is over.
 */
#include "core/booksystem/sceneitems/games/arcade/simplecatchfallingobjects.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/accelerometer.h"
#include "core/libs/spineobject.h"
#include "core/libs/wallet/wallet.h"

namespace frostfin::arcade {
namespace {

const ItemRegistration<simplecatchfallingobjects> registration("arcade.simplecatchfallingobjects");

constexpr int kSeconds = 90;
constexpr double kClockMargin = 90;  // below the visible top
constexpr int kLeftmostDrop = 100, kRightmostDrop = 1200;
constexpr Size kFish{98, 94};
constexpr int kPointsPerFish = 5, kCoinsPerFish = 15;
constexpr double kRejection = 5000;  // the impulse, sideways and down, on what the cat does not eat

constexpr int kCardTime = 70;  // it falls once fewer seconds are left
constexpr Point kRevealSpot{666, 420};

}  // namespace

Ref<Group> simplecatchfallingobjects::build(const ItemSource& source) {
    beforeBuild(source);
    pJunkKinds = requiredList("balls", "ball");
    pBucket = pCat = newSpineObject(pDisplayGroup, {pResourcePath + "catchfallingobjects/catskate.json"});
    pCat->setAnimation(0, "idle", true);
    buildField(kCanvas.width);
    physics().setGravity({0, 5});
    pInstructions = make<instructions::accelerometer>(pDisplayGroup);
    buildClock(pItemXML.required("time"));
    return pDisplayGroup;
}

void simplecatchfallingobjects::buildClock(const XmlNode& element) {
    const Ref<Group> clock = newGroup(pDisplayGroup);
    clock->x = kCanvasCentre.x;
    fromDeviceTop(clock, kClockMargin);
    newPicture(element.required("timebg"), clock);
    pTimeText = newItem<simpletext>(clock, element.required("text"));
}

void simplecatchfallingobjects::customStartGame() {
    startField();
    if (pInstructions) pInstructions->startAnimation();
    pTime = kSeconds;
    pTimeText->changeText(timeToString(pTime));
    pScore = 0;
}

void simplecatchfallingobjects::nextIteration() {
    pWatchTimer = every(1s, [this] { updateTime(); });
    pSuffering = false;
    createBall();
}

void simplecatchfallingobjects::updateTime() {
    if (!countDown()) return;
    pWatchTimer.cancel();
    pBallCreatorTimer.cancel();
    gSoundManager->stopMusic();
    stopPlay();
    gameOver(pScore, "Time's Up!");
}

void simplecatchfallingobjects::createBall() {
    // Asked again at each drop, so a card that is no longer in play can come back. It falls along
    // with the ball, not in its place.
    if (!isInPlay(pCard) && pTime < kCardTime && isCardDue()) createCard();

    // At 20, the rolls 1 to 19 give a fish. A fish sets the chance to 0, so the next drop is junk;
    // from there it climbs by 10 a drop, and at 110 a fish is certain.
    const bool isFish = rng().between(1, 100) < pProbFish;
    pProbFish = isFish ? 0 : pProbFish + 10;
    const Ref<Ball> ball = newBall(kLeftmostDrop, kRightmostDrop);
    const double density = rng().between(1, 50);
    const Ref<Body> body = isFish ? dressFish(ball, density) : dressBall(ball, rng().pick(pJunkKinds), density);
    body->applyTorque(randomAbove(-1000, 1000));
    pBallCreatorTimer = after(Millis(randomAbove(500, 1500)), [this] { createBall(); });
}

void simplecatchfallingobjects::createCard() {
    dropCard(pFalling, randomAbove(kLeftmostDrop, kRightmostDrop));
    physics().addBody(pCard, {.density = 20, .friction = 1, .bounce = 0});
}

// The points also mark the ball as food: onBallInBucket eats whatever has more than 0.
Ref<Body> simplecatchfallingobjects::dressFish(const Ref<Ball>& ball, double density) {
    newPicture("catchfallingobjects/fish.png", kFish, ball);
    ball->pPoints = kPointsPerFish;
    return physics().addBody(ball, {.density = density, .friction = 1, .bounce = 0});
}

void simplecatchfallingobjects::onBallInBucket(const Ref<DisplayObject>& object) {
    if (const auto ball = object.as<Ball>()) {
        if (ball->pPoints > 0) return eat(ball);
        // The exchange leaves the mark set, so a piece of junk hurts once, however often it
        // touches the cat.
        if (!std::exchange(ball->pHasHurt, true)) suffer();
    } else if (!pCard->pFound) {
        takeCard();
    }
    // A fish has returned above, so what gets here still has its body. The impulse has the same
    // strength each time, so light junk flies off faster than heavy junk of the same size.
    physics().bodyOf(object)->applyImpulse({rng().between(1, 100) < 50 ? -kRejection : kRejection, kRejection});
}

void simplecatchfallingobjects::eat(const Ref<Ball>& fish) {
    starBurst(pDisplayGroup, pCat->position());
    playSound("gameok");
    playSound("eatingcat");
    pCat->setAnimation(1, "eat", false);
    // The coins start from the place of the fish, so this must come before its removal.
    gWallet->addCoins(kCoinsPerFish, fish->localToContent({}), {.oneIconPerCoin = true, .mute = true});
    pScore += fish->pPoints;
    fish->removeSelf();
}

void simplecatchfallingobjects::suffer() {
    playSound(fmt::format("angrycat{}", rng().between(1, 3)));
    pCat->setAnimation(1, "wrong", false);
    pSuffering = true;
    redFlash(*this, pDisplayGroup, 1, 400ms, [this] { pSuffering = false; });
}

void simplecatchfallingobjects::takeCard() {
    awardCard();
    playSound("gamecompleted");
    // By then onBallInBucket has given the card its push, and the body is switched off outside
    // that call.
    after(10ms, [this] { animateCard(); });
}

void simplecatchfallingobjects::animateCard() {
    if (!isInPlay(pCard)) return;
    // With the body still active, the simulation would go on moving the card against the tweens.
    physics().bodyOf(pCard)->setActive(false);
    if (!isInputOpen()) return;  // caught as the clock ran out
    pDisplayGroup->insert(pCard);
    tween(pCard, {.rotation = 0});  // junk may have set it tumbling
    revealCard({.point = kRevealSpot, .scale = 1.5});
}

}  // namespace frostfin::arcade
