#include "scenes/launchgame.h"

#include "core/ads/adgate.h"
#include "core/booksystem/bookmanager.h"
#include "core/libs/scenechange.h"

namespace frostfin {

void launchGame(const GameAddress& game) {
    gBookManager->loadBook(game.book);
    enterGame(game);
}

void enterGame(const GameAddress& game) {
    gAdsManager->showBeforeGame([game] {
        if (!game.scene)
            gBookManager->gotoScene(game.id);
        else if (isSceneRegistered(*game.scene))
            gotoSceneWithHistory(*game.scene, withFade());
    });
}

}  // namespace frostfin
