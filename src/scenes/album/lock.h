// A padlock with a price tag, on something that coins can buy, and the show with which it bursts open.
// Removing it stops the show at any point.
#pragma once

#include "core/libs/spineobject.h"

namespace frostfin {

inline constexpr Millis kLockStrainTime = 500ms, kLockRaysTime = 2000ms;

/// A padlock's skeleton, idling. It also has the animations "locktension" and "rays".
Ref<SpineDisplayObject> newPadlockSkeleton(const Ref<Group>& parent, const std::string& file, Point position = {});

class lock : public Group {
public:
    enum class Answer { opening, tooFewCoins, busy };

    /// `sceneParent` gets the flash. A lock without a price is larger and has no tag.
    lock(const Ref<Group>& sceneParent, Point position, int price = 1000);
    void init();

    /// Takes the price, unless it is `free`, and runs `onDone` when the show is over. The player must have
    /// the price in either case.
    Answer tryToUnlock(Callback onDone, bool free = false);

private:
    void startRays();
    void burstOpen();
    void finish();

    std::weak_ptr<Group> pSceneParent;  // it holds the lock
    int pGamePrice;
    Ref<SpineDisplayObject> pLock;
    Ref<Group> pPriceTag;
    Callback pOnDone;
    bool pAnimating = false;
};

}  // namespace frostfin
