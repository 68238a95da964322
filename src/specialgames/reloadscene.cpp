/*
 * Removes the hidden scenes before it shows, and once shown goes straight on to the scene named in
 * its params.
 */
#include "specialgames/reloadscene.h"

#include <stdexcept>

#include "core/libs/scenechange.h"

namespace frostfin {
namespace {

constexpr Millis kFadeToGame = 200ms;

const SceneRegistration<reloadscene> registration(reloadscene::kName);

}  // namespace

void reloadscene::show(Phase phase) {
    if (phase == Phase::will) return scenes().removeHidden();
    const Params* restart = params<Params>();
    if (!restart) throw std::invalid_argument("The restart scene needs a scene to go on to");
    // The params are handed on too, for the next scene to read.
    gotoSceneWithHistory(restart->scene, withFade(kFadeToGame, rawParams()), false);
}

}  // namespace frostfin
