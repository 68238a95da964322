/*
 * Runs a crossing as a chain of timed steps: frogJump() takes off, then land() or arrive()
 * follows, and wrongJump() leads back to the bank. pCurrentLane is the position the frog goes to
 * next and rises at take-off; it also decides which lane shows its numbers and draws them from
 * pRamp. pJumping turns taps away while a chain runs, and pJump holds its pending step so that
 * timeOut() can stop it. Meanwhile driftLeaves() moves the leaves every frame, and the frog with
 * the one it rides, for as long as input is open.
 */
#include "core/booksystem/sceneitems/games/maths/crosstheriver.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/spineobject.h"
#include "core/libs/wallet/wallet.h"
#include "engine/display/shapes.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<crosstheriver> registration("maths.crosstheriver");

constexpr Millis kOpening = 700ms, kTakeOff = 300ms, kFlight = 300ms, kArrival = 500ms, kNextCrossing = 900ms;
constexpr Millis kOnToTheBank = 300ms, kNumberFade = 200ms, kSink = 100ms, kResurface = 400ms, kUnderWater = 1000ms;
constexpr Millis kSplashTime = 600ms;
constexpr double kFrogGrowth = 0.1;  // of its scale on the bank, for each lane nearer
constexpr double kSunkScale = 0.3;
constexpr Point kHintOffset{30, 10};  // beside the frog rather than over it
constexpr double kSideMargin = 110;   // of the far bank, where the frog comes out of the water
const std::string kChest = "resource/popups/endgame/pagechest.json";

}  // namespace

Ref<Group> crosstheriver::build(const ItemSource& source) {
    beforeBuild(source);
    if (!pCharacter) throw XmlError("the frog must be a figure with animations");
    // Must run before the frog is moved out of sight below, because it takes the frog's home from
    // where the frog stands now.
    readRiver();
    pLeavesGroup = newGroup(pGameGroup);
    pCharacter->toFront();
    pCharacter->y = -100;  // out of sight until the first crossing

    const XmlNode& statement = pItemXML.required("statement");
    pStatementBoard = newGroup(pGameGroup);
    pStatementBoard->x = statement.requiredNumber("left");
    fromDeviceTop(pStatementBoard, statement.requiredNumber("fromdevicetop"));
    newPicture(statement.required("board"), pStatementBoard)->setPosition({});
    pStatement = newLabel(pStatementBoard, statement.required("text"), " ");
    pClock = std::make_unique<CountdownClock>(*this, pGameGroup, pItemXML.required("time"));

    const XmlNode& chest = pItemXML.required("chest");
    pChest = newSpineObject(pGameGroup, {.skeletonFile = kChest, .position = chest.position()});
    if (!pChest) throw XmlError("the chest cannot be shown");
    pChest->setScale(chest.requiredNumber("scale"));
    pChest->setAnimation(0, "beforetapidle", true);

    // The whole river answers a tap, wherever the child sees the frog.
    onTouch(newHitArea(pGameGroup, Rect::at({}, kCanvas)), [this](const Touch& touch) {
        // A tap during a jump is swallowed rather than queued. pJumping starts out true, so taps
        // count only once openCrossing() has run.
        if (touch.began() && !pJumping) frogJump();
        return true;
    });
    pInstructions = make<instructions::tap>(pGameGroup, Point{pHomeX, pHomeY});
    pInstructions->isVisible = false;
    return pDisplayGroup;
}

void crosstheriver::readRiver() {
    const XmlNode& river = pItemXML.required("river");
    for (const XmlNode& lane : pItemXML.children("river", "lane"))
        pLanes.push_back({lane.requiredNumber("top"), lane.requiredNumber("scale"), lane.requiredInteger("direction")});
    if (pLanes.empty()) throw XmlError("the river has no lanes");
    pSpeed = river.requiredNumber("speed");
    pReach = river.requiredNumber("reach");
    pWrapLeft = river.requiredNumber("wrapleft");
    pWrapRight = river.requiredNumber("wrapright");
    pFeet = river.requiredNumber("feet");
    pFarBankY = river.requiredNumber("farbank");
    pHomeX = pCharacter->x;
    pHomeY = pCharacter->y;
    // Taken from yScale because xScale may be negative when the figure is mirrored.
    pFrogScale = pCharacter->yScale;
}

// Position 1 is the near bank and position p stands on lane p - 1. With three lanes, 2 to 4 are
// the lanes and 5 is the far bank.
double crosstheriver::frogY(int position) const {
    if (position <= 1) return pHomeY;
    if (position > laneCount() + 1) return pFarBankY;
    return lane(position - 1).y + pFeet;
}

void crosstheriver::customStartGame() {
    pGenerator.clear();
    discard(pCard);
    pLevel = 1;
    everyFrame([this] { driftLeaves(); });
}

void crosstheriver::nextIteration() {
    beforeNextIteration();
    // Nothing moves and the clock does not tick until the crossing opens.
    closeInput();
    pJumping = true;
    pScore = 0;
    pRamp.reset();
    // The order matters: numberFor() needs the new pSolution, and dealLeaves() needs pCurrentLane
    // back at 1 to know which lane shows its numbers.
    changeOperation();
    resetFrog();
    dealLeaves();
    pClock->start(pItemXML.required("river").requiredInteger("seconds"), [this] { timeOut(); });
    after(kOpening, [this] { openCrossing(); });
}

void crosstheriver::openCrossing() {
    openInput();
    pJumping = false;
}

void crosstheriver::dealLeaves() {
    pLeavesGroup->removeChildren();
    pLeaves.clear();
    const XmlNode& river = pItemXML.required("river");
    const XmlNode& picture = pItemXML.required("leaf");
    const double first = river.requiredNumber("firstx"), spacing = river.requiredNumber("spacing");
    const int jitter = river.integer("jitter").value_or(0), count = river.requiredInteger("leaves");
    for (int number = 1; number <= laneCount(); ++number)
        for (int k = 0; k < count; ++k) {
            Leaf leaf{.group = newGroup(pLeavesGroup), .pLane = number};
            // With a first x of 100, a spacing of 200 and a jitter of 30, the third leaf lies
            // between 470 and 530.
            leaf.group->setPosition({first + spacing * k + rng().between(-jitter, jitter), lane(number).y});
            leaf.group->setScale(lane(number).leafScale);
            newPicture(picture, leaf.group)->setPosition({});
            leaf.pNumber = numberFor(number);
            leaf.pText = newLabel(leaf.group, river.required("number"), std::to_string(leaf.pNumber));
            leaf.pText->pDisplayGroup->isVisible = number == pCurrentLane;
            pLeaves.push_back(leaf);
        }
}

// Only the lane to be jumped onto next draws from pRamp, which is given the solution; the others
// get any number up to the maximum. A lane that becomes the next keeps the numbers it has, and
// each of its leaves draws a new one as it wraps round.
int crosstheriver::numberFor(int lane) {
    const int maximum = pItemXML.required("river").requiredInteger("maximum");
    if (lane == pCurrentLane) return pRamp.next(pSolution, maximum);
    return rng().between(1, maximum);
}

void crosstheriver::showNumbersOf(int lane) {
    for (const Leaf& leaf : pLeaves) {
        const Ref<Group> text = leaf.pText->pDisplayGroup;
        // A fade-out left from an earlier call would otherwise hide the text on completion, even
        // if its lane is now the one to show.
        cancelTweens(text);
        if (leaf.pLane == lane) {
            text->isVisible = true;
            text->alpha = 0;
            tween(text, {.alpha = 1, .time = kNumberFade});
        } else if (text->isVisible) {
            tween(text, {.alpha = 0, .time = kNumberFade, .onComplete = [text] { text->isVisible = false; }});
        }
    }
}

void crosstheriver::changeOperation() {
    const OperationSettings settings{.maximum = pItemXML.required("river").requiredInteger("maximum")};
    const DrawnOperation operation = pGenerator.createComplexOperation(settings);
    pSolution = operation.c;
    pStatement->changeText(operation.spacedText());
    popIn(*this, pStatementBoard);
    starBurst(pGameGroup, pStatementBoard->position());
}

// Puts the frog back for a new crossing or another try. The sum is left alone, so after a wrong
// jump the child meets the same one again.
void crosstheriver::resetFrog() {
    pCurrentLane = 1;
    pRiding.reset();
    cancelTweens(pCharacter);
    pCharacter->alpha = 1;
    pCharacter->setPosition({pHomeX, pHomeY});
    setFrogScale(1);
    showNumbersOf(1);
    // land() destroys the hint at the first right landing, so later resets may find none.
    if (pInstructions) {
        pInstructions->isVisible = true;
        pInstructions->setPosition(pCharacter->position() + kHintOffset);
        pInstructions->toFront();
        pInstructions->startAnimation();
    }
}

void crosstheriver::setFrogScale(int position) {
    // Grows by a tenth of the bank scale per position: 1.2 times at position 3. The sign of xScale
    // is kept so that the frog goes on facing the same way.
    const double scale = pFrogScale * (1 + kFrogGrowth * (position - 1));
    pCharacter->xScale = std::copysign(scale, pCharacter->xScale);
    pCharacter->yScale = scale;
}

void crosstheriver::driftLeaves() {
    // Closing input is what freezes the river, both before a crossing opens and after time runs
    // out.
    if (!isInputOpen()) return;
    for (Leaf& leaf : pLeaves) {
        const Ref<Group>& group = leaf.group;
        group->x += pSpeed * lane(leaf.pLane).pDirection;
        // A leaf that leaves one side comes back at the other with a fresh number, hidden or not.
        // With limits of -70 and 1443, one at -71 moves to 1443.
        if (group->x < pWrapLeft || group->x > pWrapRight) {
            group->x = group->x < pWrapLeft ? pWrapRight : pWrapLeft;
            leaf.pNumber = numberFor(leaf.pLane);
            leaf.pText->changeText(leaf.pNumber);
        }
    }
    // Done after the leaves have moved, so the frog never lags a frame. During a jump this is
    // still the leaf it left, until land() or arrive() changes pRiding.
    if (pRiding) pCharacter->x = pLeaves[*pRiding].group->x;
}

void crosstheriver::frogJump() {
    pJumping = true;
    if (pInstructions) pInstructions->hide();
    // Raised at take-off, not on landing, so land() has to subtract one to find the lane under the
    // frog.
    const int to = ++pCurrentLane;
    pCharacter->setAnimation(0, "ok", false);
    pCharacter->addAnimation(0, "idle", true);
    pJump = after(kTakeOff, [this, to] {
        playSound("boing");
        tween(pCharacter, {.y = frogY(to), .time = kFlight, .easing = easing::outQuad});
        TweenTo grow{.time = kFlight};
        // The same growth as in setFrogScale(), but reached over the flight instead of at once.
        const double scale = pFrogScale * (1 + kFrogGrowth * (to - 1));
        grow.xScale = std::copysign(scale, pCharacter->xScale);
        grow.yScale = scale;
        tween(pCharacter, grow);
        // Replaces the take-off step in pJump. With three lanes, a jump to position 5 ends in
        // arrive() after 500 ms; a shorter one ends in land() just as the flight is over.
        pJump =
            after(to > laneCount() + 1 ? kArrival : kFlight, [this, to] { to > laneCount() + 1 ? arrive() : land(); });
    });
}

// The frog comes down where the leaf that it left has carried it.
void crosstheriver::land() {
    const int onto = pCurrentLane - 1;
    // Pairs each entry of xs with its index in pLeaves, since landingLeaf() answers with a place
    // in xs.
    std::vector<std::size_t> lane;
    std::vector<double> xs;
    for (std::size_t i = 0; i < pLeaves.size(); ++i)
        if (pLeaves[i].pLane == onto) {
            lane.push_back(i);
            xs.push_back(pLeaves[i].group->x);
        }
    const auto found = landingLeaf(xs, pCharacter->x, pReach);
    if (!found) return wrongJump({});
    const std::size_t leaf = lane[*found];
    // Compared before changeOperation() below replaces pSolution with the result of the next sum.
    if (pLeaves[leaf].pNumber != pSolution) return wrongJump(leaf);

    destroyInstructions();
    pRiding = leaf;
    // From the last lane no leaf matches the next position, so all the numbers fade out.
    showNumbersOf(pCurrentLane);
    pRamp.reset();
    changeOperation();
    pGenerator.clear();
    playSound("gameok");
    // Taps count again only while lanes remain. From the last lane pJumping stays true and the
    // frog hops ashore by itself.
    if (pCurrentLane <= laneCount()) {
        pJumping = false;
        return;
    }
    pJump = after(kOnToTheBank, [this] { frogJump(); });
}

void crosstheriver::arrive() {
    // Off the leaf first, or driftLeaves() would overwrite x on every frame of the tween that
    // follows.
    pRiding.reset();
    // Ashore wherever the child can see it.
    const Rect seen = visibleCanvas();
    tween(pCharacter,
          {.x = std::clamp(pCharacter->x, seen.left + kSideMargin, seen.right - kSideMargin), .time = kOnToTheBank});
    pChest->setAnimation(0, "openchest", false);
    pChest->addAnimation(0, "beforetapidle", true);
    gWallet->addCoins(kCoinsPerCrossing, pChest->localToContent({0, -100}),
                      {.oneIconPerCoin = true, .showText = false, .scale = 0.5});
    if (isCardDue()) {
        dealCard(pGameGroup, {.faceScale = 0.5, .scale = 0.5, .rotation = 10}, pChest->position());
        awardCard();
        revealCard({.point = kCanvasCentre});
    }
    pScore += kPointsPerCrossing;
    pJump = after(kNextCrossing, [this] {
        pJumping = false;
        changeOperation();
        resetFrog();
    });
}

void crosstheriver::wrongJump(std::optional<std::size_t> leaf) {
    dispatch(Event("gameKO"));
    pCharacter->alpha = 0;
    const Ref<Image> splash = newPicture(pItemXML.required("splash"));
    splash->setPosition(pCharacter->position());
    popIn(*this, splash, 0.3, kSplashTime);
    tweenAndRemove(*this, splash, {.alpha = 0, .time = kSplashTime, .delay = kSplashTime});
    playSound("splash");

    // Only here do taps count again, once the frog is back in sight.
    const auto backToTheBank = [this] {
        pJumping = false;
        resetFrog();
    };
    if (!leaf) {
        pJump = after(kUnderWater, backToTheBank);
        return;
    }
    // A leaf with the wrong number sinks in 100 ms, starts to rise at 1000 ms and is whole at 1400
    // ms, which is when the frog returns. A jump into open water has no leaf to wait for and ends
    // at 1000 ms.
    const Ref<Group> sunk = pLeaves[*leaf].group;
    tween(sunk, {.scale = kSunkScale, .alpha = 0, .time = kSink});
    tween(sunk, {.scale = lane(pLeaves[*leaf].pLane).leafScale,
                 .alpha = 1,
                 .time = kResurface,
                 .delay = kUnderWater,
                 .easing = easing::outBack});
    pJump = after(kUnderWater + kResurface, backToTheBank);
}

// A jump under way stops where it is: it pays nothing and leaves nothing to the next play.
void crosstheriver::timeOut() {
    closeInput();
    // Each step schedules the next one itself, so cancelling the pending step ends the whole
    // chain. Points from crossings already made stay in pScore.
    pJump.cancel();
    cancelTweens(pCharacter);
    pJumping = true;
    gSoundManager->stopMusic();
    playSound("gameover");
    gameOver(pScore, "Time's Up!");
}

}  // namespace frostfin::maths
