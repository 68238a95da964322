/*
 * Offers two ways on after a game, or goes straight to the world map when a newly cleared
 * continent is waiting to be celebrated there. The game link travels to the overlay in its scene
 * parameters, and each button is given a choice made from it. A press first locks both buttons and
 * slides the panel out, and the choice runs only when the slide has ended.
 */
#include "scenes/playagainpopup.h"

#include "core/ads/adgate.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/scenelayer.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/progressmanager.h"
#include "scenes/popups.h"

namespace frostfin {
namespace {

const std::string kName = "scenes.playagainpopup", kFolder = "resource/popups/playagain/";
const std::string kWorldMap = "scenes.mainmenu", kJigsawChooser = "specialgames.jigsawpuzzles.choosejigsaw";

// Only the counts are compared: 3 cleared against 2 already shown on the map means there is
// something new. An unset list becomes an empty one, so a single cleared continent is then enough.
bool isContinentNewlyCleared() {
    if (!gCompletedContinents) gCompletedContinents.emplace();
    return gProgressManager->getCompletedContinents().size() > gCompletedContinents->size();
}

void goBack() {
    const bool isJigsaw = scenes().currentName().value_or("").find("jigsawpuzzle") != std::string::npos;
    gotoSceneWithHistory(isJigsaw ? kJigsawChooser : kWorldMap, withFade());
}

void restart(const GameLink& game) {
    // The overlay stays up until the ads manager calls back. The link is resolved only then, and
    // the game starts only if its item can still be reached.
    gAdsManager->showBeforeGame([game] {
        scenes().hideOverlay();
        if (GameItem* item = game.get()) item->startGame();
    });
}

class playagainpopup : public Scene {
public:
    void create() override {
        newDimmer(view(), 0.8);
        if (isContinentNewlyCleared()) return gotoSceneWithHistory(kWorldMap, withFade());

        dropIn(pLayer.buildFromFile(kFolder + "playagain.xml", kFolder, view()), canvasOrigin().y);
        // This is null when the overlay was opened without parameters; the restart button then
        // carries an empty link and merely closes the overlay.
        const auto* given = params<EndOfGameParams>();
        offer("backbutton", goBack);
        offer("restartbutton", [game = given ? given->item : GameLink()] { restart(game); });
    }

    void hide(Phase) override { gSoundManager->stopMusic(); }

private:
    void offer(const std::string& id, Callback choice) {
        pButtons.push_back(pLayer.item<elasticbutton>(id));
        pButtons.back()->setCallback([this, choice = std::move(choice)] { choose(choice); }, 1ms);
    }

    void choose(const Callback& choice) {
        // The slide takes half a second, in which a second press could otherwise set off the other
        // choice as well.
        for (const auto& button : pButtons) button->pEnabled = false;
        slideOut(pLayer.getDisplayGroup(), choice);
    }

    scenelayer pLayer;
    std::vector<Ref<elasticbutton>> pButtons;
};

const SceneRegistration<playagainpopup> registration(kName);

}  // namespace

void showPlayAgainPopup(GameLink game) {
    EndOfGameParams params;
    params.item = std::move(game);
    scenes().showOverlay(kName, {.params = sceneParams(std::move(params))});
}

}  // namespace frostfin
