/*
 * Takes a bottle from its fall to its fire through a chain of callbacks: landing calls
 * startSmoking, whose timer calls createSmoke, whose timer calls createFire and with it pOnFire.
 * pTimer holds whichever wait is pending, so stopEmitters can break the chain by cancelling the
 * tweens and that one handle.
 */
#include "core/booksystem/sceneitems/games/arcade/bottle.h"

#include "core/libs/autosizedimage.h"
#include "engine/base/random.h"
#include "engine/particles/emitter.h"

namespace frostfin::arcade {
namespace {

struct Look {
    const char* file;
    Size size;
};
constexpr Look kLooks[] = {
    {"bluebottle.png", {160, 49}}, {"greenbottle.png", {154, 43}}, {"brownbottle.png", {160, 49}}};

}  // namespace

void dropOnto(Owner& owner, const Ref<DisplayObject>& object, Point spot, Owner::Callback onLanding) {
    object->setPosition({spot.x, -200});
    owner.tween(object, {.y = spot.y, .time = 700ms, .easing = easing::outBounce, .onComplete = std::move(onLanding)});
}

bottle::bottle(std::string folder, Point spot, int level, Callback onFire)
    : pFolder(std::move(folder)),
      pSpot(spot),
      pTimeToSmoke(5000ms - 100ms * (level - 1)),
      pTimeToBurn(10000ms - 200ms * (level - 1)),
      pOnFire(std::move(onFire)) {}

void bottle::init() {
    const Look& look = rng().pick(kLooks);
    const Ref<Image> image = newAutoSizedImage(self<Group>(), pFolder + look.file, look.size);
    if (rng().between(1, 100) < 50) image->xScale = -1;
    dropOnto(*this, self(), pSpot, [this] { startSmoking(); });
    animate({.rotation = rng().between(-9, 10), .time = 100ms, .delay = 500ms});
}

void bottle::startSmoking() {
    // The state changes on landing, although the smoke itself appears only after pTimeToSmoke.
    pState = State::SMOKING;
    pTimer = after(pTimeToSmoke, [this] { createSmoke(); });
}

void bottle::createSmoke() {
    pSmokeEmitter = newUprightEmitter("smoke.json");
    pSmokeEmitter->toBack();
    pTimer = after(pTimeToBurn, [this] { createFire(); });
}

void bottle::createFire() {
    newUprightEmitter("fire.json");
    pState = State::BURNING;
    pOnFire();
}

Ref<Emitter> bottle::newUprightEmitter(const std::string& file) {
    const Ref<Emitter> emitter = newEmitter(self<Group>(), pFolder + file);
    // Undoes the bottle's tilt at this moment, so that smoke and flames rise straight up.
    emitter->rotation = -rotation;
    return emitter;
}

void bottle::stopEmitters() {
    cancelTweens(self());
    pTimer.cancel();
    if (pSmokeEmitter) pSmokeEmitter->stop();
}

}  // namespace frostfin::arcade
