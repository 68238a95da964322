/*
 * Scrolls an underwater scene past a turtle that keeps its x and changes only its height. After
 * the permanent parts are built, customStartGame resets a run and nextIteration starts three
 * chains, for coins, obstacles and levels, in which each step schedules the next. Each frame,
 * onEnterFrame raises pSpeed toward pDesiredSpeed and moves everything by a share of it. Overlaps
 * with the turtle are tested during those moves: coins pay into the wallet, while obstacles cost
 * speed and a life. The last life leads to endRun, whose pIsOver flag also guards the rest of the
 * frame in which it is set.
 */
#include "core/booksystem/sceneitems/games/arcade/airplanerush.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/wallet/wallet.h"
#include "engine/input/input.h"

namespace frostfin::arcade {
namespace {

const ItemRegistration<airplanerush> registration("arcade.airplanerush");

constexpr double kEntry = 800, kExit = -700;  // the x at which things appear, and beyond which they are gone
constexpr int kLaneReach = 300;               // above and below the middle
constexpr std::array kBubbleSpots{200.0, 1000.0, 1300.0, 2000.0, 3000.0, 3500.0};
constexpr int kFishCount = 70;
constexpr Size kFish{72, 38}, kCoin{72, 61};

// The coin bar and the energy bar stand along the visible top; what drifts or swims keeps below them.
constexpr double kTopBand = 130;
constexpr double kObstacleReach = 102;                   // from an obstacle's middle: half its diagonal and its sway
constexpr double kTurtleMargin = 300;                    // from the visible left
constexpr double kTurtleAbove = 202, kTurtleBelow = 40;  // from its origin to its shell, and to below its flipper
constexpr double kSteeringSpeed = 20, kSteeringAngle = 15;
constexpr double kForgiveness = 100;  // an obstacle may reach this far into the turtle's bounds
constexpr Point kWakeOffset{-50, -90};

constexpr double kStartSpeed = 10, kCruisingSpeed = 20, kAcceleration = 0.5, kSpeedPerLevel = 2, kHitSlowdown = 6;
constexpr int kShortestGap = 1000, kLongestGap = 5000, kGapPerLevel = 500;  // between obstacles, in ms
constexpr Millis kLevelTime = 20s, kGameOverPause = 1000ms;

constexpr int kCardLevel = 2;
constexpr double kCardReturn = 5800;  // the x from which a missed card comes again

Rect visibleSea() {
    return Rect::around({}, visibleCanvas().size());
}

/// The heights in which things drift, whole on screen and clear of the bars.
std::pair<double, double> lanes() {
    // The tighter limit wins on each side. With the visible top at -480 the upper lane is -480 +
    // 130 + 102 = -248 rather than -300; with the visible bottom at 480, 378 gives way to 300.
    const Rect sea = visibleSea();
    return {std::max<double>(-kLaneReach, sea.top + kTopBand + kObstacleReach),
            std::min<double>(kLaneReach, sea.bottom - kObstacleReach)};
}

double randomLane() {
    const auto [top, bottom] = lanes();
    // The casts cut toward zero, so with limits on either side of the middle the range can shrink
    // by a fraction but not grow.
    return randomAbove(static_cast<int>(top), static_cast<int>(bottom));
}

// The starting height is kept apart from the image, because drift rewrites the image's y from it
// in every frame. The random phase, amplitude and pace keep neighbours from bobbing in step; at a
// pace of 6 one bob takes 360 / 6 = 60 frames.
airplanerush::Drifter launch(const Ref<Image>& image, Point from) {
    image->setPosition(from);
    const auto draw = [](int low, int high) -> double { return rng().between(low, high); };
    return {image, from.y, {.pAngle = draw(1, 360), .pAmplitude = draw(2, 10), .pWaveSpeed = draw(5, 7)}};
}

}  // namespace

Ref<Group> airplanerush::build(const ItemSource& source) {
    beforeBuild(source);
    pGameGroup->anchorChildren = false;
    // The bar is used without a check at every start and every hit, so a page that lacks it is
    // refused here.
    if (!pEnergyBar) throw XmlError("the runner needs an <energybar>");
    pObjectKinds = requiredList("objects", "object");
    pHitSound = loadCommonSound("hit");
    buildSeabed();
    buildTurtle();
    pUpButton = newSteeringButton("up", -1);
    pDownButton = newSteeringButton("down", 1);
    return pDisplayGroup;
}

void airplanerush::buildSeabed() {
    const std::vector<XmlNode> layers = requiredList("scenario", "layer");
    for (const XmlNode& layer : layers) {
        // Two copies lie end to end, so that one covers the sea while the other jumps back to the
        // right.
        for (const int copy : {0, 1}) {
            const Ref<Group> group = newLayerCopy(layer, copy);
            if (layer != layers.back()) continue;
            for (const double x : kBubbleSpots)
                newEmitter(group, "resource/particles/seabubbles.json", {x - kCanvasCentre.x, 800});
        }
        // The fishes are made once, after both copies of the first layer and before any copy of a
        // second; moving this call changes the order of creation.
        if (layer == layers.front()) buildFishes();
    }
}

Ref<Group> airplanerush::newLayerCopy(const XmlNode& layer, int copy) {
    const double width = layer.requiredNumber("width");
    const Ref<Group> group = newGroup(pGameGroup);
    group->setPosition(Point{copy * width, 0} - kCanvasCentre);
    for (const XmlNode& item : layer.children("item")) newPicture(item, group)->anchorX = 0;
    pScenario.push_back({group, layer.requiredNumber("depth"), width});
    return group;
}

void airplanerush::buildFishes() {
    for (int i = 0; i < kFishCount; ++i) {
        const Ref<Image> fish = newPicture("turtlerun/fish.png", kFish);
        fish->setScale(rng().between(60, 100) / 100.0);
        fish->x = randomAbove(-666, 666);
        fish->y = randomAbove(-350, 450);
        // The depth is roughly 0.1 to 0.3, so at a speed of 20 a fish of depth 0.2 drifts 4 units
        // a frame.
        pFishes.push_back({fish, randomAbove(10, 30) / 100.0});
    }
}

void airplanerush::buildTurtle() {
    pPlane.propulsion = newEmitter(pGameGroup, "resource/particles/turtlepropulsion.json");
    pPlane.movement = newEmitter(pGameGroup, "resource/particles/turtlemovement.json");
    pPlane.skeleton = newObjectFromXML(pItemXML.required("plane"), "", pGameGroup).object.as<Skeleton>();
    if (!pPlane.skeleton) throw XmlError("<plane> is no skeleton");
    pPlane.skeleton->x = visibleSea().left + kTurtleMargin;
    // The height set in the item's XML is where each run begins.
    pPlane.pOriginalY = pPlane.skeleton->y;
}

Ref<Image> airplanerush::newSteeringButton(const std::string& tag, int direction) {
    const Ref<Image> button = newPicture(pItemXML.required("buttons").required(tag), pDisplayGroup);
    // The comma drops the handler's empty result, and the listener returns true for every phase of
    // the touch.
    onTouch(button, [this, direction](const Touch& touch) { return onTouchButton(touch, direction), true; });
    return button;
}

void airplanerush::customStartGame() {
    pLevel = pScore = 0;
    pSpeed = kStartSpeed;
    // The first nextLevel comes at once from nextIteration, so level 1 already aims at a speed of
    // 22, with gaps of at most 4500 ms.
    pDesiredSpeed = kCruisingSpeed;
    pMaxObjectCreationTime = kLongestGap;
    pLives = pTotalLives;
    pEnergyBar->reset();

    pPlane.pRealY = pPlane.pOriginalY;
    pPlane.skeleton->rotation = 0;
    // This also cancels a tilt left over from the run before. moveTurtle must follow, to put the
    // skeleton and both emitters at the restored height before the first frame.
    steer(0);
    moveTurtle();
    for (auto* drifters : {&pGems, &pObjects})
        for (const Drifter& drifter : std::exchange(*drifters, {})) drifter.image->removeSelf();
    discard(pCard);
    everyFrame([this] { onEnterFrame(); });
}

void airplanerush::nextIteration() {
    beforeNextIteration();
    // From a second run on, onEnterFrame stays idle until this point, as endRun left the flag set.
    // The three calls below each renew themselves by timer, so calling them again while they run
    // would double the coins, obstacles and level steps.
    pIsOver = false;
    createGems();
    createObject();
    nextLevel();
}

void airplanerush::nextLevel() {
    // The level rises on every call, but the card is asked for at level 2 alone, so one chain of
    // levels deals it at most once.
    if (++*pLevel == kCardLevel && isCardDue()) createCard();
    pDesiredSpeed += kSpeedPerLevel;
    pMaxObjectCreationTime -= kGapPerLevel;
    // Keeps the upper end of createObject's draw from falling below its lower end. Level 8 arrives
    // at exactly 1000; at level 9 the 500 becomes 1001, and so it stays.
    if (pMaxObjectCreationTime < kShortestGap) pMaxObjectCreationTime = kShortestGap + 1;
    after(kLevelTime, [this] { nextLevel(); });
}

// A level row, a slanting one or a column.
void airplanerush::createGems() {
    constexpr std::array kSlants{80.0, -80.0, 0.0};
    const int count = rng().between(1, 5);
    const double dy = rng().pick(kSlants);
    // A column needs a vertical step, so a level row keeps its 100 between coins and they cannot
    // pile up on one spot. One slanting draw in three becomes a column.
    const double dx = dy != 0 && rng().between(1, 3) == 1 ? 0 : 100;

    Point place{kEntry, randomLane()};
    for (int i = 0; i < count; ++i, place = place + Point{dx, dy}) {
        pGems.push_back(launch(newPicture("turtlerun/coinicon.png", kCoin), place));
        // Tested after the coin is placed, so a row may end with one coin outside the lanes. From
        // 250 with a step of 80 and a limit of 300, coins appear at 250 and 330, and then the row
        // stops.
        if (place.y < lanes().first || place.y > lanes().second) break;
    }
    after(Millis(rng().between(3000, 5000)), [this] { createGems(); });
}

void airplanerush::createObject() {
    const XmlNode& kind = rng().pick(pObjectKinds);
    // The reference holds only until pObjects grows again, so nothing may be added to the list
    // before the fields below are set.
    Drifter& obstacle = pObjects.emplace_back(launch(newPicture(kind), {kEntry, randomLane()}));
    obstacle.image->rotation = rng().between(1, 360);
    // Obstacles move at about half to the full scroll speed, while coins keep the default share of
    // 1 and can catch up with them.
    obstacle.pSpeed = randomAbove(50, 100) / 100.0;
    obstacle.pRotationSpeed = rng().between(1, 10) / 10.0;
    obstacle.pType = kind.attribute("type").value_or("");
    after(Millis(rng().between(kShortestGap, pMaxObjectCreationTime)), [this] { createObject(); });
}

void airplanerush::createCard() {
    // The height is drawn from 1 to 300, so the card comes in below the middle, or at the lowest
    // lane if that is higher.
    dealCard(pGameGroup, {.faceScale = 0.35, .scale = 0.7, .rotation = 10},
             {kEntry, std::min(lanes().second, 1.0 * rng().between(1, kLaneReach))});
}

void airplanerush::onTouchButton(const Touch& touch, int direction) {
    if (touch.began()) {
        // With the focus, the button still hears the release when the finger has slid off it. A
        // release without focus is ignored below, as it belongs to a press that began elsewhere.
        input().setFocus(touch.target, touch);
        steer(direction);
    } else if (touch.released() && touch.focused) {
        steer(0);
    }
}

// Sets the state that moveTurtle reads in every frame: -1, 0 or 1. The old tilt has to be
// cancelled before the new one starts, or two tweens would pull at the same rotation. Swimming
// uses animation track 0, which leaves track 1 to the collisions.
void airplanerush::steer(int direction) {
    constexpr double kPressed = 0.9;
    pUpButton->setScale(direction < 0 ? kPressed : 1);
    pDownButton->setScale(direction > 0 ? kPressed : 1);

    pPlane.pDirection = direction;
    cancelTweens(pPlane.skeleton);
    tween(pPlane.skeleton, {.rotation = kSteeringAngle * direction, .time = 200ms, .easing = easing::outQuad});
    pPlane.skeleton->setAnimation(0, direction ? "fastswim" : "slowswim", true);
    direction ? pPlane.propulsion->start() : pPlane.propulsion->stop();
}

void airplanerush::onEnterFrame() {
    if (pIsOver) return;
    // The step may overshoot the target by less than 0.5. There is no braking here; speed is lost
    // in collision.
    if (pSpeed < pDesiredSpeed) pSpeed += kAcceleration;
    moveBackdrop();
    moveTurtle();
    moveGems();
    moveObjects();
    moveCard();
}

void airplanerush::moveBackdrop() {
    // A copy moves by twice the width instead of to a fixed x, which keeps its overshoot and
    // closes the seam. At width 2000 and 22 units a frame, the first copy gets to -2002 from its
    // start and jumps to 1998, just 2000 to the right of the other at -2.
    for (const auto& [copy, depth, width] : pScenario)
        if ((copy->x -= pSpeed * depth) < -kCanvasCentre.x - width) copy->x += 2 * width;
    // A fish has no neighbour to join up with, so it simply restarts at 700, at its old height.
    for (const Backdrop& fish : pFishes)
        if ((fish.object->x -= pSpeed * fish.pDepth) < kExit) fish.object->x = -kExit;
}

void airplanerush::moveTurtle() {
    Skeleton& turtle = *pPlane.skeleton;
    const Rect sea = visibleSea();
    // The steered height is kept without the wave, so the bobbing neither adds up nor counts
    // against the limits. The clamp needs a visible height of at least 130 + 202 + 40 = 372, or
    // its bounds would cross.
    pPlane.pRealY = std::clamp(pPlane.pRealY + pPlane.pDirection * kSteeringSpeed, sea.top + kTopBand + kTurtleAbove,
                               sea.bottom - kTurtleBelow);
    turtle.y = pPlane.pRealY + pPlane.wave.next();
    for (const auto& emitter : {pPlane.propulsion, pPlane.movement}) {
        emitter->setPosition(turtle.position() + kWakeOffset);
        emitter->rotation = -turtle.rotation;
    }
}

// Moves one coin or obstacle by a frame. An image past the exit is removed here, but its entry
// stays in the list, and the caller has to drop it.
bool airplanerush::drift(Drifter& drifter) const {
    Image& image = *drifter.image;
    image.x -= pSpeed * drifter.pSpeed;
    image.y = drifter.pOriginalY + drifter.wave.next();
    image.rotation += drifter.pRotationSpeed;
    if (image.x < kExit) image.removeSelf();
    return !image.isRemoved();
}

void airplanerush::moveGems() {
    for (Drifter& coin : pGems) {
        // A coin that has just left is skipped before its overlap is tested. Caught and departed
        // coins alike are erased after the loop, so the list does not change while it is walked.
        if (!drift(coin) || !objectsOverlap(coin.image, pPlane.skeleton)) continue;
        // The coin's place is read before the image is removed, since the wallet needs it.
        gWallet->addCoins(1, coin.image->localToContent({}), {.showText = false, .instant = true});
        ++pScore;
        coin.image->removeSelf();
    }
    std::erase_if(pGems, [](const Drifter& coin) { return coin.image->isRemoved(); });
}

void airplanerush::moveObjects() {
    // The list is emptied first and rebuilt from the survivors. An obstacle that was hit is not
    // put back, so drift does not fight the tween that throws it away.
    for (Drifter& obstacle : std::exchange(pObjects, {})) {
        if (!drift(obstacle)) continue;
        // The run can end inside this loop. The obstacles after the fatal one are then kept
        // without a hit, so pLives stops at 0 and endRun is called once.
        if (!pIsOver && objectsOverlap(obstacle.image, pPlane.skeleton, kForgiveness, kForgiveness))
            collision(obstacle);
        else
            pObjects.push_back(std::move(obstacle));
    }
}

void airplanerush::moveCard() {
    if (!isCardUpForGrabs()) return;
    // A missed card waits far to the right: at 24 units a frame it needs 209 frames to come from
    // 5800 back to 800.
    if ((pCard->x -= pSpeed) < kExit) pCard->x = kCardReturn;
    if (!objectsOverlap(pCard, pPlane.skeleton)) return;
    awardCard();
    // moveObjects may have ended the run earlier in this same frame. The card is still awarded
    // then, but not shown.
    if (pIsOver) return;
    const Rect sea = visibleSea();
    revealCard({.point = {sea.right - 180, sea.top + 270}, .golden = true});
}

void airplanerush::collision(const Drifter& obstacle) {
    const Ref<Image>& image = obstacle.image;
    if (obstacle.pType == "bag") {
        image->removeSelf();  // the turtle's animation wears it
    } else {
        // The turtle's origin lies well below the top of its shell, hence the 100. With the turtle
        // at 0, litter at -200 flies up and litter at -50 flies down.
        const double thrown = image->y < pPlane.skeleton->y - 100 ? -300 : 300;
        tweenAndRemove(*this, image,
                       {.x = kExit, .y = image->y + thrown, .rotation = image->rotation + 360, .time = 300ms});
    }
    redFlash(*this, pDisplayGroup, 0.7, 150ms);
    // A hit at 22 leaves about 3.7, and at 0.5 a frame it takes 37 frames to recover.
    pSpeed /= kHitSlowdown;
    // The type is the end of the animation's name, so each type in the XML needs its own
    // animation: "bag" plays "collisionbag".
    pPlane.skeleton->setAnimation(1, "collision" + obstacle.pType, false);
    audio().play(pHitSound);

    pEnergyBar->update(--pLives / double{pTotalLives});
    if (pLives == 0) endRun();
}

void airplanerush::endRun() {
    // This comes first, because the levelling tween from steer and the timer for the game over are
    // set up below and have to outlast it.
    cancelOwned();
    closeInput();
    pIsOver = true;
    input().releaseAllFocus();
    steer(0);
    playSound("gameover");
    after(kGameOverPause, [this] { gameOver(pScore, "Game Over"); });
}

}  // namespace frostfin::arcade
