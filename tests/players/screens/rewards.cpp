// The chest and the popups that end a game.
#include "core/booksystem/libs/localize.h"
#include "drive/catalogue.h"
#include "engine/display/screen.h"
#include "scenes/genericpopup.h"
#include "scenes/playagainpopup.h"

namespace frostfin {
namespace {

struct FinishedGame : GameItem {
    FinishedGame() { pGameRewardId = "jaguar"; }
    void startGame(std::optional<int>) override {}
};

void showChest(Child& child) {
    EndOfGameParams params;
    params.item = appState<FinishedGame>();
    scenes().showOverlay("scenes.gamecompleted", {.params = sceneParams(params)});
    child.run(1200ms);
}

void showGameOver(Child&) {
    GameOverParams params;
    params.score = 120;
    params.message = _->t("Time's Up!");
    params.animalId = "zebra";
    scenes().showOverlay("scenes.gameoverpopup", {.params = sceneParams(params)});
}

const ScreenEntry chest("scenes.gamecompleted", showChest);
const ScreenEntry gameOver("scenes.gameoverpopup", showGameOver);
const ScreenEntry playAgain("scenes.playagainpopup", [](Child&) { showPlayAgainPopup({}); });
const ScreenEntry question("scenes.genericpopup", [](Child&) {
    GenericPopupParams params;
    params.message = _->t("Well Done!");
    params.cancelbuttontext = "";
    showGenericPopup(params);
});

}  // namespace
}  // namespace frostfin
