/*
 * One timer at a time drives the stream: each new bubble arms it for the next, so cancelling it
 * ends the stream while the bubbles already in the air keep their own tweens. A finished climb and
 * a finger both lead to the same pop, which puts a short-lived picture in the bubble's place and
 * takes the bubble off the list.
 */
#include "specialgames/bathtime/bubblegenerator.h"

#include "engine/base/random.h"

namespace frostfin {
namespace {

constexpr int kPopSounds = 5;
constexpr Millis kPopShown = 200ms, kPopFade = 100ms;

Millis randomTime(Millis low, Millis high) {
    return Millis(rng().between(static_cast<int>(low.count()), static_cast<int>(high.count())));
}

}  // namespace

bubblegenerator::bubblegenerator(InputGate& gate, Owner& owner, Ref<Group> group, std::vector<Ref<DisplayObject>> back,
                                 Settings settings)
    : pGate(gate),
      pOwner(owner),
      pGroup(std::move(group)),
      pBackObjects(std::move(back)),
      pSettings(std::move(settings)) {
    for (int sound = 1; sound <= kPopSounds; ++sound)
        pSounds.push_back(loadSound(pSettings.sounds + "bubblepop" + std::to_string(sound) + ".mp3"));
}

void bubblegenerator::start() {
    // Without this test a second start would add a bubble at once to a stream that already runs.
    if (pState == State::START) return;
    pState = State::START;
    createBubble();
}

void bubblegenerator::stop() {
    pTimer.cancel();
    pState = State::STOP;
}

void bubblegenerator::createBubble() {
    const double size = rng().between(kSmallest, kLargest);
    const Ref<Image> bubble = newImage(pGroup, pSettings.images + "bubble.png", Size{size, size});
    bubble->setPosition({static_cast<double>(rng().between(kLeft, kRight)), kStartY});
    pGate.onTouch(bubble, [this, bubble](const Touch& touch) {
        if (touch.began()) {
            // The climb ends before the pop, so that its onComplete cannot pop the same bubble
            // again.
            cancelTweens(bubble);
            destroyBubble(bubble);
        }
        return true;
    });
    // Upwards is towards smaller y: a rise of 300 from 550 ends at 250.
    pOwner.tween(bubble, {.y = bubble->y - rng().between(kLowestRise, kHighestRise),
                          .time = randomTime(kShortestRise, kLongestRise),
                          .tag = "bubbles",
                          .onComplete = [this, bubble] { destroyBubble(bubble); }});
    sendBack(bubble);
    pBubbles.push_back(bubble);
    pTimer = pOwner.after(randomTime(kShortestGap, kLongestGap), [this] { createBubble(); });
}

void bubblegenerator::destroyBubble(const Ref<Image>& bubble) {
    const Ref<Image> popped = newImage(pGroup, pSettings.images + "explodedbubble.png", bubble->size);
    popped->setPosition(bubble->position());
    sendBack(popped);
    pOwner.tween(popped,
                 {.alpha = 0, .time = kPopFade, .delay = kPopShown, .onComplete = [popped] { popped->removeSelf(); }});
    if (pSettings.play) pSettings.play(pSounds[rng().between(0, kPopSounds - 1)]);
    std::erase(pBubbles, bubble);
    bubble->removeSelf();
    ++pPopped;
}

// Just in front of the scenery and behind everything else.
void bubblegenerator::sendBack(const Ref<DisplayObject>& object) {
    // Each toBack goes beneath the one before, so the last of pBackObjects ends up lowest and the
    // object lies just above the first.
    object->toBack();
    for (const Ref<DisplayObject>& back : pBackObjects) back->toBack();
}

}  // namespace frostfin
