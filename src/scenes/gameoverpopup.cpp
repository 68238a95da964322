// The end of an arcade game: a headline, the score and the game's animal, for four seconds.
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/autosizedimage.h"
#include "engine/display/screen.h"
#include "scenes/playagainpopup.h"
#include "scenes/popups.h"

namespace frostfin {
namespace {

const std::string kFolder = "resource/popups/gameover/";
constexpr Millis kShownFor = 4000ms, kMusicDelay = 500ms;
constexpr Point kAnimalFeet{0, 150};

// The panel is built and dropped in by create, which also starts the clock for its leaving; show
// adds the sounds once the popup is in. What the panel holds depends on which results were given.
class gameoverpopup : public Scene {
public:
    void create() override {
        if (const auto* given = params<GameOverParams>()) pResult = *given;
        gSoundManager->stopVoiceOff();
        newDimmer(view(), 0.8);

        pPanel = newGroup(view());
        newAutoSizedImage(pPanel, kFolder + "background.png", Size{1021, 701});
        newTitle(pPanel, pResult.message.value_or(_->t("Game Over")), {0, -230}, 100);
        // The test is for a score being given, not for its size, so a score of 0 is shown. The
        // animal needs both a score and an id.
        if (pResult.score) addScore(*pResult.score);
        if (pResult.score && !pResult.animalId.empty()) addAnimal();
        pPanel->x = screen().centre().x;
        dropIn(pPanel, screen().centre().y);

        // The game is copied into the callback, which therefore needs nothing from the popup when
        // the slide ends.
        after(kShownFor, [this] { slideOut(pPanel, [game = pResult.item] { showPlayAgainPopup(game); }); });
    }

    void show(Phase phase) override {
        if (phase != Phase::did) return;
        audio().play(gSoundHandlers.crowd);
        after(kMusicDelay, [] { playMainMusic("endgame"); });
    }

    // The back button fades the popup out, and nothing may follow meanwhile.
    void hide(Phase) override {
        cancelOwned();
        // A panel already sliding out would otherwise finish and open the play-again popup.
        cancelTweens(pPanel);
    }

private:
    void addScore(int score) {
        const Ref<Group> line = newGroup(pPanel);
        line->anchorChildren = true;
        line->y = 200;
        // The words end at x 0 and the gem begins at 20, so the gap stays the same however long
        // the score is.
        newTitle(line, fmt::format("{}: {}", _->t("Score"), score), {}, 72)->anchorX = 1;
        newAutoSizedImage(line, kFolder + "gem.png", Size{99, 85}, {20, 0})->anchorX = 0;
        tween(line, {.scale = 0.95, .easing = easing::continuousLoop, .iterations = kForever});
    }

    void addAnimal() {
        // Made before the animal, so that it lies beneath it, and removed again if there is no
        // animal to cast it.
        const Ref<Image> shadow = newAutoSizedImage(pPanel, kFolder + "shadow.png", Size{280, 48}, kAnimalFeet);
        const auto animal = newAnimal(pPanel, pResult.animalId, {.feet = kAnimalFeet});
        if (!animal) return shadow->removeSelf();
        // An animal without this animation is left as newAnimal made it.
        if (animal->figure->findAnimation("gameover")) animal->figure->setAnimation(0, "gameover", true);
    }

    GameOverParams pResult;
    Ref<Group> pPanel;
};

const SceneRegistration<gameoverpopup> registration("scenes.gameoverpopup");

}  // namespace
}  // namespace frostfin
