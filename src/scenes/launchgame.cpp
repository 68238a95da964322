/*
 * Loads a game's book, passes the ad gate and only then opens the game's scene.
 */
#include "scenes/launchgame.h"

#include "core/ads/adgate.h"
#include "core/booksystem/bookmanager.h"
#include "core/libs/scenechange.h"

namespace frostfin {

bool launchGame(const GameAddress& game) {
    if (!gBookManager->loadBook(game.book)) return false;
    enterGame(game);
    return true;
}

void enterGame(const GameAddress& game) {
    // The address is copied, as the callback may run after the caller's own is gone.
    gAdsManager->showBeforeGame([game] {
        if (!game.scene)
            gBookManager->gotoScene(game.id);
        else if (isSceneRegistered(*game.scene))
            gotoSceneWithHistory(*game.scene, withFade());
    });
}

}  // namespace frostfin
