/*
 * In each frame two phases advance and set the group's height and tilt through their cosines,
 * while x moves by a signed speed that flips at the ends of its range. A tap sets the state to
 * ANIMATING, which holds this step off until the last of three tweens sets it back to IDLE.
 */
#include "specialgames/bathtime/duckmanager.h"

#include <cmath>

namespace frostfin {
namespace {

constexpr double kTurn = 360;

double cosine(double degrees) {
    return std::cos(degrees * std::numbers::pi / 180);
}

/// A phase that grows by its speed, and starts the turn again past a whole one.
void advance(double& angle, double speed) {
    // A phase of 360 stays as it is; the next step of 5 makes 365, which becomes 5.
    angle += speed;
    if (angle > kTurn) angle -= kTurn;
}

}  // namespace

duckmanager::duckmanager(InputGate& gate, Ref<DisplayObject> group, std::function<void(const Sound&)> play)
    : pDisplayGroup(std::move(group)), pGate(gate), pPlay(std::move(play)), pSound(loadSound(kSound)) {}

void duckmanager::start() {
    if (isStarted()) return;
    pEnterFrameCallback = everyFrame([this] { onEnterFrame(); });
    pParams = Params{.pRealY = pDisplayGroup->y};
    pTapListener = pGate.onTap(pDisplayGroup, [this] { onTap(); });
}

void duckmanager::onEnterFrame() {
    if (pState != State::IDLE) return;
    advance(pParams.pAngle, pParams.pSpeed);
    pDisplayGroup->y = pParams.pRealY + pParams.pAmplitude * cosine(pParams.pAngle);
    advance(pParams.pRotationAngle, pParams.pRotationSpeed);
    pDisplayGroup->rotation = pParams.pRotationAmplitude * cosine(pParams.pRotationAngle);

    // A positive speed drifts left. Past an end, x is set back onto it before the sign flips, so
    // the next step leads inwards.
    pDisplayGroup->x -= pParams.pXSpeed;
    if (pDisplayGroup->x > kRightmost) {
        pDisplayGroup->x = kRightmost;
        pParams.pXSpeed = -pParams.pXSpeed;
    } else if (pDisplayGroup->x < kLeftmost) {
        pDisplayGroup->x = kLeftmost;
        pParams.pXSpeed = -pParams.pXSpeed;
    }
}

void duckmanager::onTap() {
    if (pState != State::IDLE) return;
    pState = State::ANIMATING;
    if (pPlay) pPlay(pSound);
    // The bob's height at the tap, not pRealY: the phase stands still during the jump, so the bob
    // goes on from here.
    const double from = pDisplayGroup->y;
    tween(pDisplayGroup, {.y = from - kJump, .time = kUp, .easing = easing::outQuad});
    tween(pDisplayGroup, {.y = from + kDip, .time = kDown, .delay = kUp, .easing = easing::inOutQuad});
    tween(pDisplayGroup,
          {.y = from, .time = kBack, .delay = kUp + kDown, .easing = easing::outQuad, .onComplete = [this] {
               pState = State::IDLE;
           }});
}

void duckmanager::destroy() {
    cancelOwned();
    pEnterFrameCallback.cancel();
    pTapListener.cancel();
}

}  // namespace frostfin
