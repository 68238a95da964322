/*
 * Draws a padlock, with a price tag if it costs something, and plays its opening as a chain of
 * timers. tryToUnlock takes the coins and strains the lock, startRays adds the rays, burstOpen
 * flashes and throws stars, and finish reports back, about 4.5 seconds after the start. pAnimating
 * is set throughout and turns further tries away.
 */
#include "scenes/album/lock.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/usersmanager.h"
#include "scenes/popups.h"

namespace frostfin {
namespace {

const std::string kFolder = "core/libs/wallet/";
constexpr Millis kAfterglow = 2050ms;

}  // namespace

Ref<SpineDisplayObject> newPadlockSkeleton(const Ref<Group>& parent, const std::string& file, Point position) {
    const auto padlock = newSpineObject(parent, {.skeletonFile = file, .position = position});
    // Blends from idling into straining over half a second instead of jumping.
    padlock->setMix("idle", "locktension", 0.5);
    padlock->setAnimation(0, "idle", true);
    return padlock;
}

lock::lock(const Ref<Group>& sceneParent, Point position, int price)
    : pSceneParent(sceneParent.shared()), pGamePrice(price) {
    setPosition(position);
}

void lock::init() {
    pLock = newPadlockSkeleton(self<Group>(), kFolder + "lock.json");
    pLock->setScale(pGamePrice > 0 ? 0.3 : 0.7);
    if (pGamePrice <= 0) return;

    pPriceTag = newGroup(self<Group>());
    newAutoSizedImage(pPriceTag, kFolder + "coinicon.png", Size{57.6, 48.8}, {-40, 83});
    newText(pPriceTag, {.text = std::to_string(pGamePrice), .y = 80, .font = kTitleFont, .fontSize = 35})->anchorX = 0;
}

lock::Answer lock::tryToUnlock(Callback onDone, bool free) {
    if (pAnimating) return Answer::busy;
    // Both refusals come before any change: no coins are taken, and onDone is neither kept nor
    // run.
    if (gUsersManager->getCurrentUserCoins() < pGamePrice) return Answer::tooFewCoins;

    pAnimating = true;
    pOnDone = std::move(onDone);
    if (!free) gWallet->pay(pGamePrice, localToContent({}));
    pLock->setAnimation(0, "locktension", true);
    after(kLockStrainTime, [this] { startRays(); });
    return Answer::opening;
}

void lock::startRays() {
    // Track 1 leaves the straining loop on track 0 running beneath the rays.
    pLock->setAnimation(1, "rays", false);
    after(kLockRaysTime, [this] { burstOpen(); });
}

void lock::burstOpen() {
    flashScreen(Ref<Group>(pSceneParent.lock()));
    discard(pPriceTag);
    burst(self<Group>(), {}, "lockstars");
    audio().play(loadCommonSound("chest_opening"));
    after(kAfterglow, [this] {
        isVisible = false;
        after(1ms, [this] { finish(); });
    });
}

void lock::finish() {
    pAnimating = false;
    // The flag is cleared and the callback taken out before it runs, so it may itself try the lock
    // again without being told busy or losing a new callback.
    if (const Callback onDone = std::exchange(pOnDone, {})) onDone();
}

}  // namespace frostfin
