/*
 * Configures the shared bath through its Variant and overrides two of its steps: the finish, which
 * opens the dress-up after a pause, and the replay, which ignores the level it is given.
 */
#include "specialgames/bathtime/bathtime_old.h"

#include "core/libs/scenechange.h"
#include "specialgames/bathtime/dressup.h"

namespace frostfin {
namespace {

constexpr Millis kToDressUp = 1500ms;

const SceneRegistration<bathtime_old> registration(bathtime_old::kName);

}  // namespace

bathtime_old::bathtime_old()
    : bathtime(Variant{.paysCoins = false, .playsMusic = false, .hintTarget = {600, 200}, .dryerRubs = true}) {}

void bathtime_old::startGame(std::optional<int>) {
    restartAt("specialgames.bathtime.bathtime");
}

void bathtime_old::finish() {
    pEndTimer = after(kToDressUp, [] { gotoSceneWithHistory(dressup::kName); });
}

}  // namespace frostfin
