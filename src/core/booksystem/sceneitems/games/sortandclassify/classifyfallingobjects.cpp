/*
 * Runs a chain of falling pictures and judges the ones thrown into the two baskets. createObject
 * starts a fall, hooks up the touch and schedules itself again; a grab in onItemTouch ends in
 * throwTo or fallOut, and throwTo leads to checkBall once the flight is over. The entries at
 * indexes 0 and 1 of the shuffled list belong to the baskets, so matching is a comparison of pId
 * strings. Everything on the board is listed in pTrash until destroyBall takes it out, and closed
 * input stops spawning, dragging and judging.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/classifyfallingobjects.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/tablehelper.h"
#include "engine/input/input.h"

namespace frostfin::sortandclassify {
namespace {

// A registration names only a type and passes no kind, so the colours game needs a type whose
// default constructor chooses it.
struct classifyfallingcolors : classifyfallingobjects {
    classifyfallingcolors() : classifyfallingobjects(Kind::colours) {}
};

const ItemRegistration<classifyfallingobjects> objects("sortandclassify.classifyfallingobjects");
const ItemRegistration<classifyfallingcolors> colours("paintandcolor.classifyfallingobjects");

constexpr double kShineAlpha = 0.5;

}  // namespace

classifyfallingobjects::classifyfallingobjects(Kind kind)
    : gameabstract(kind == Kind::colours ? "paintandcolor.classifyfallingobjects"
                                         : "sortandclassify.classifyfallingobjects"),
      pKind(kind) {}

Ref<Group> classifyfallingobjects::build(const ItemSource& source) {
    beforeBuild(source);
    pIterations = 1;  // a play is one round, which ends after so many right throws
    if (pKind == Kind::colours) {
        pColors = explode(pItemXML.required("colors").requiredAttribute("values"), ",");
        // Two is the minimum because showBaskets reads the first two entries; any further ones
        // become balls that fit neither basket.
        if (pColors.size() < 2) throw XmlError("<colors> needs two colours or more");
        pItemXML.required("object");
        pItemXML.required("shine");
        for (const std::string side : {"leftbasket", "rightbasket"}) {
            const Ref<Image> basket = newPicture(pItemXML.required(side));
            // The colour baskets are made once and only tinted anew each round; they stay tiny
            // until showBaskets pops them in.
            basket->setScale(kTinyScale);
            pBaskets[side == "leftbasket" ? 0 : 1] = {.object = basket, .tinted = basket};
        }
    } else {
        pObjectsXML = requiredList("objects", "object");
        if (pObjectsXML.size() < 2) throw XmlError("<objects> needs two pictures or more");
        // The pictures for these baskets are made in showBaskets, but a missing element is
        // reported here, before play starts.
        pItemXML.required("leftbasket");
        pItemXML.required("rightbasket");
    }
    return pDisplayGroup;
}

bool classifyfallingobjects::isInGrabBand(double y) const {
    // Both ends count, the upper one measured from the left basket and the lower one from the
    // right. With both baskets at y 800, a picture can be caught from 400 to 900.
    return y >= pBaskets[0].object->y - kBandAbove && y <= pBaskets[1].object->y + kBandBelow;
}

void classifyfallingobjects::nextIteration() {
    beforeNextIteration();
    clearBoard();
    pScore = 0;
    pObjectsToFinish = currentPuzzle().requiredInteger("objectstofinish");
    showBaskets();
    createObject();
}

// What the last play left on the board goes, frozen balls too, so that nothing is left that cannot be touched.
void classifyfallingobjects::clearBoard() {
    for (const auto& falling : std::exchange(pTrash, {})) falling->object->removeSelf();
}

// The baskets trade their colours or pictures at every start, since a reshuffle never keeps the order.
void classifyfallingobjects::showBaskets() {
    if (pKind == Kind::colours) {
        pColors = unsortTable(pColors);
        for (int i = 0; i < 2; ++i) {
            pBaskets[i].pId = pColors[i];
            pBaskets[i].tinted->tint = hex2rgb(pColors[i]);
        }
    } else {
        for (const Basket& basket : pBaskets)
            if (basket.object) basket.object->removeSelf();
        pObjectsXML = unsortTable(pObjectsXML);
        // The list must be shuffled before this, because pId is the place in the new order,
        // counted from 1. createObject numbers its pictures the same way: entry 1 gets "2" and
        // fits the right basket, while entry 4 gets "5" and fits none.
        for (int i = 0; i < 2; ++i) {
            const Ref<Group> picture = createPicture(i);
            picture->setPosition(pItemXML.required(i == 0 ? "leftbasket" : "rightbasket").position());
            pBaskets[i] = {.object = picture, .tinted = {}, .pId = std::to_string(i + 1)};
        }
    }
    for (const Basket& basket : pBaskets) popIn(*this, basket.object, kTinyScale, kPopTime);
}

void classifyfallingobjects::createObject() {
    // Ends the chain when the timer fires after the round is over; nextIteration starts it again.
    if (!isInputOpen()) return;
    const XmlNode& puzzle = currentPuzzle();
    const int entries = pKind == Kind::colours ? getLength(pColors) : getLength(pObjectsXML);
    const int entry = pDraw.next(entries, rng());

    const auto falling = std::make_shared<Falling>();
    falling->object = pKind == Kind::colours ? createBall(pColors[entry]) : createPicture(entry);
    falling->pId = pKind == Kind::colours ? pColors[entry] : std::to_string(entry + 1);
    falling->object->setPosition(kSpawn);
    pTrash.push_back(falling);
    // The new picture was added last and would otherwise be drawn over the baskets.
    for (const Basket& basket : pBaskets) basket.object->toFront();
    // The attribute objectspeed is a duration, so a larger number means a slower fall: 5000 takes
    // the 1150 units from -100 to 1050 in five seconds, 230 units a second on average.
    falling->motion = tween(falling->object, {.y = kExitY,
                                              .time = Millis(puzzle.requiredInteger("objectspeed")),
                                              .onComplete = [this, falling] { destroyBall(falling); }});
    falling->touch =
        onTouch(falling->object, [this, falling](const Touch& touch) { return onItemTouch(falling, touch); });

    // A timer left from the last round may still be waiting when nextIteration calls this
    // directly; cancelling it keeps a single chain running.
    pSpawn.cancel();
    const Millis pause(
        rng().between(puzzle.requiredInteger("mincreationtime"), puzzle.requiredInteger("maxcreationtime")));
    pSpawn = after(pause, [this] { createObject(); });
}

Ref<Group> classifyfallingobjects::createBall(const std::string& colour) {
    const Ref<Group> ball = newGroup(pGameGroup);
    const Ref<Image> picture = newPicture(pItemXML.required("object"), ball);
    // Both pictures sit at the group's origin, since only the group is placed and moved.
    picture->setPosition({0, 0});
    picture->tint = hex2rgb(colour);
    const Ref<Image> shine = newPicture(pItemXML.required("shine"), ball);
    shine->setPosition({0, 0});
    shine->alpha = kShineAlpha;
    return ball;
}

Ref<Group> classifyfallingobjects::createPicture(int entry) {
    const Ref<Group> group = newGroup(pGameGroup);
    newPicture(pObjectsXML.at(entry), group)->setPosition({0, 0});
    return group;
}

// A caught picture stops where it is and moves only sideways; past the throw line it flies to that side's basket.
bool classifyfallingobjects::onItemTouch(const std::shared_ptr<Falling>& falling, const Touch& touch) {
    const Ref<Group>& object = falling->object;
    // The finger is converted into pGameGroup's coordinates, the ones in which the object's x is
    // measured.
    const double finger = pGameGroup->contentToLocal(touch.position).x;
    if (touch.began()) {
        if (!isInGrabBand(object->y)) return false;
        input().setFocus(object, touch);
        // Keeping this distance stops the picture from jumping to the finger. Caught at 700 with
        // the picture at 666 the offset is 34, so a finger at 560 puts it at 526, past the left
        // line at 566, and it is thrown.
        falling->grabOffset = finger - object->x;
        object->toFront();
        falling->motion.cancel();
        return true;
    }
    if (!touch.focused) return false;
    if (touch.moved()) {
        if (!isInputOpen()) return true;  // the round is over: it stays where it stopped
        object->x = finger - falling->grabOffset;
        if (object->x < kSpawn.x - kThrowDistance) {
            // Focus goes back before the throw, because throwTo cancels this listener and the end
            // of the touch would no longer arrive here to release it.
            input().releaseFocus(touch);
            throwTo(falling, pBaskets[0]);
        } else if (object->x > kSpawn.x + kThrowDistance) {
            input().releaseFocus(touch);
            throwTo(falling, pBaskets[1]);
        }
        return true;
    }
    input().releaseFocus(touch);
    // Let go between the two lines, the picture drops out in kThrowTime instead of resuming its
    // slow fall, and it cannot be caught again.
    if (isInputOpen()) fallOut(falling, kThrowTime, easing::outQuad);
    return true;
}

void classifyfallingobjects::throwTo(const std::shared_ptr<Falling>& falling, const Basket& basket) {
    falling->touch.cancel();
    const Point target = basket.object->position();
    // The basket is captured by reference, which holds because pBaskets is a fixed array in this
    // object and its elements never move.
    falling->motion = tween(falling->object, {.x = target.x,
                                              .y = target.y,
                                              .time = kThrowTime,
                                              .easing = easing::outQuad,
                                              .onComplete = [this, falling, &basket] { checkBall(falling, basket); }});
}

void classifyfallingobjects::checkBall(const std::shared_ptr<Falling>& falling, const Basket& basket) {
    if (!isInputOpen()) return;
    // A picture that fits neither basket is wrong on both sides. A wrong throw leaves pScore alone
    // and does not interrupt the round.
    if (falling->pId != basket.pId) {
        playSound("wrong");
        return fallOut(falling, kThrowTime, easing::outQuad, kCatchDelay);
    }
    playSound("gameok");
    starBurst(pGameGroup, basket.object->position());
    // This tween is not kept in motion, so freeze does not stop it and the last caught picture
    // still shrinks away and is removed.
    tween(falling->object,
          {.scale = kTinyScale, .time = kCatchTime, .delay = kCatchDelay, .onComplete = [this, falling] {
               destroyBall(falling);
           }});
    // The score is raised before the event is built, so with three to finish the events carry 1, 2
    // and 3, and the third also ends the round.
    dispatch(IterationEvent("gameOk", ++pScore, pObjectsToFinish));
    if (pScore < pObjectsToFinish) return;
    freeze();
    goodAnswer();
}

void classifyfallingobjects::fallOut(const std::shared_ptr<Falling>& falling, Millis time, Easing easing,
                                     Millis delay) {
    // Without this a finger could grab the picture again on its way out and cancel the motion that
    // ends in destroyBall.
    falling->touch.cancel();
    falling->motion = tween(
        falling->object, {.y = kExitY, .time = time, .delay = delay, .easing = easing, .onComplete = [this, falling] {
                              destroyBall(falling);
                          }});
}

void classifyfallingobjects::destroyBall(const std::shared_ptr<Falling>& falling) {
    // The argument must not be the element of pTrash itself, since that one is taken out before
    // the object is used; the callbacks pass the copy they captured.
    removeItem(pTrash, falling);
    falling->object->removeSelf();
}

// The last right throw stops everything else where it is; one on its way to a basket is never judged.
void classifyfallingobjects::freeze() {
    // Only motion is cancelled: the pictures stay in pTrash, where clearBoard finds them at the
    // next start.
    for (const auto& falling : pTrash) falling->motion.cancel();
}

}  // namespace frostfin::sortandclassify
