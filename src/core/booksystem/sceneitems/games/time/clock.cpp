/*
 * Lets a hand be turned by touch, brings it to rest on a whole hour and compares that with the
 * hour asked. nextIteration() takes an hour from the cycle and voices it through repeatAudio(),
 * which also opens input. onHandTouch() rotates the hand and on release calls settle(), which
 * fixes pHour, the value that checkResult() judges. The hand and pHour are not reset between
 * rounds.
 */
#include "core/booksystem/sceneitems/games/time/clock.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/instructions/circulardrag.h"
#include "engine/input/input.h"

namespace frostfin::time {
namespace {

const ItemRegistration<clock> registration("time.clock");

constexpr Millis kSettle = 300ms, kWrongPause = 3500ms;
constexpr double kHintRadius = 130, kHintShift = 30;

}  // namespace

Ref<Group> clock::build(const ItemSource& source) {
    beforeBuild(source);
    pSolutions = std::make_unique<HourCycle>();
    pVoices = pItemXML.required("voices").text();

    // The hand's picture points up from the pivot, the middle of its lower edge.
    const XmlNode& hand = pItemXML.required("hourshand");
    pHoursHand = newGroup(pGameGroup);
    // The group's origin is moved down to the pivot and the picture up by as much, so the picture
    // stays where the page puts it: 200 high at (500, 300) gives a pivot at (500, 400) and a
    // picture at (0, -100) within the group.
    pHoursHand->setPosition(hand.position() + Point{0, hand.requiredNumber("height") / 2});
    newPicture(hand, pHoursHand)->setPosition({0, -hand.requiredNumber("height") / 2});
    onTouch(pHoursHand, [this](const Touch& touch) { return onHandTouch(touch); });
    newPicture(pItemXML.required("clockdot"));

    pHourLabel = newPlacedItem<simpletext>(pGameGroup, pItemXML.required("timelabel"));
    pHourLabel->pDisplayGroup->isVisible = false;
    // Comes after the hand is placed, because pivot() reads the hand's position.
    pInstructions = make<instructions::circulardrag>(
        pGameGroup, instructions::Arc{.center = pivot() + Point{kHintShift, 0}, .radius = kHintRadius});
    return pDisplayGroup;
}

void clock::nextIteration() {
    beforeNextIteration();
    // This is a copy, kept through wrong answers until the next round. It must be set before the
    // voice and the label, which both read it.
    pAsked = pSolutions->next(pLastHour);
    repeatAudio();
    pHourLabel->changeText(pAsked->label());
    pHourLabel->pDisplayGroup->isVisible = true;
    if (pInstructions) pInstructions->startAnimation();
}

// Also the way back after a wrong answer: checkResult() passes it to badAnswer(), so the same hour
// is voiced again and input reopens.
void clock::repeatAudio() {
    gSoundManager->stopVoiceOff();
    gSoundManager->directPlayVoiceOff(pAsked->voiceFile(), pResourcePath + pVoices);
    openInput();
}

double clock::fingerAngle(const Touch& touch) const {
    const Point offset = pGameGroup->contentToLocal(touch.position) - pivot();
    return angleFromTwelve(offset.x, offset.y);
}

// A finger that the gate let in is followed to its end; one let go while input is closed puts the hand back.
bool clock::onHandTouch(const Touch& touch) {
    if (touch.began()) {
        input().setFocus(pHoursHand, touch);
        // A hand that is still settling is stopped before its rotation is read, or the tween would
        // pull against the finger.
        cancelTweens(pHoursHand);
        pRotationAtLift = pHoursHand->rotation;
        // Keeps the hand from jumping to the finger. With the finger at 100 degrees and the hand
        // at 90 the difference is 10, so moving the finger to 130 turns the hand to 120.
        pGrab = fingerAngle(touch) - pHoursHand->rotation;
        return true;
    }
    if (!touch.focused) return false;
    if (touch.moved()) {
        if (!isInputOpen()) return true;
        pHoursHand->rotation = normalised(fingerAngle(touch) - pGrab);
        const int sector = sectorOf(pHoursHand->rotation);
        if (sector != pLastHour) {
            playSound("clac");
            pLastHour = sector;
        }
        return true;
    }
    // settle() is skipped here, so pHour keeps the hour of the last release that counted.
    if (!isInputOpen()) {
        tween(pHoursHand, {.rotation = pRotationAtLift, .time = kSettle, .easing = easing::outQuad});
        return true;
    }
    settle();
    return true;
}

void clock::settle() {
    const int hour = nearestHour(pHoursHand->rotation);
    // Settling on 12 from just past it turns the hand back, not on round the face.
    const double target = hour == 12 && pHoursHand->rotation > 180 ? 360 : hour % 12 * 30.0;
    // From 350 degrees the target is 360, a turn of 10 onwards instead of 350 back to 0; the
    // closing step then turns 360 into 0.
    tween(pHoursHand, {.rotation = target, .time = kSettle, .easing = easing::outBounce, .onComplete = [this] {
                           pHoursHand->rotation = normalised(pHoursHand->rotation);
                       }});
    // Set at once and not when the tween ends, so a check made while the hand still bounces judges
    // the hour it is heading for.
    pHour = hour;
    if (hour == 12) pLastHour = 12;
    destroyInstructions();
}

void clock::checkResult() {
    gSoundManager->stopVoiceOff();
    // onTheFace() folds 19 to 7, so morning and evening hours share a hand position. The initial
    // 12 equals no asked hour, so a hand that was never turned is wrong.
    if (pHour == pAsked->onTheFace())
        goodAnswer();
    else
        badAnswer([this] { repeatAudio(); }, kWrongPause);
}

}  // namespace frostfin::time
