/*
 * Sells one game for coins and then plays the opening of its padlock as a chain of timed steps. A
 * tap on the padlock or on the play button leads to the same purchase, which records the unlock,
 * takes the price and starts the chain: strain, rays, flash, burst, launch. pIsBusy is set from
 * the purchase on and blocks a second purchase, the back button and closing by a touch on the
 * veil. Hiding the popup cancels the steps still to come.
 */
#include "scenes/unlockgamepopup.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/scenelayer.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/backbutton.h"
#include "core/libs/backguard.h"
#include "core/libs/canvas.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "scenes/album/lock.h"
#include "scenes/popups.h"

namespace frostfin {
namespace {

const std::string kName = "scenes.unlockgamepopup", kFolder = "resource/unlockgamepopup/";
constexpr Millis kLaunchDelay = 1000ms;

struct UnlockParams : SceneParams {
    GameAddress game;
    int gameprice = 0;
};

class unlockgamepopup : public Scene, public BackGuard {
public:
    void create() override {
        if (const auto* given = params<UnlockParams>()) pOffer = *given;
        newDimmer(view(), 0.8, [this] {
            if (!pIsBusy) closePopup();
        });
        const Ref<Group> layer = pLayer.buildFromFile(kFolder + "unlockgamepopup.xml", kFolder, view());
        // The veil behind closes the popup when touched, so the panel must keep its own touches
        // from getting through.
        pLayer.object("startgamepopupbg")->swallowInput();
        addScreenshot(layer);
        setUpPlayButton();
        pPadlock = newPadlockSkeleton(layer, kFolder + "unlock.json", {666, 510});
        // The comma makes the handler return true whatever comes of the attempt, so the tap counts
        // as handled even with too few coins.
        pPadlock->onTap([this](const Tap&) { return tryToUnlock(), true; });
        // The earlier visibility is remembered, as the screen below may have had the button
        // hidden; hide() restores it once the popup is gone.
        pWasBackVisible = std::exchange(gBackButton->pDisplayGroup->isVisible, true);
    }

    void show(Phase phase) override {
        if (phase == Phase::did) gSoundManager->directPlayVoiceOff("unlockthismission.mp3");
    }

    void hide(Phase phase) override {
        pIsBusy = true;  // nothing is bought in a popup that is fading out
        cancelOwned();
        if (phase == Phase::did) gBackButton->pDisplayGroup->isVisible = pWasBackVisible;
    }

    bool ignoresBack() const override { return pIsBusy; }

private:
    void addScreenshot(const Ref<Group>& layer) {
        const auto picture =
            newAutoSizedImage(layer, kFolder + "screenshots/" + pOffer.game.id + ".jpg", Size{799, 459}, {687, 490});
        // At a saturation of 0.15 the picture is almost grey. A screenshot that could not be
        // loaded is left out.
        if (picture) picture->filter = {Filter::Kind::saturation, 0.15};
    }

    void setUpPlayButton() {
        const auto button = pLayer.item<elasticbutton>("playgamebutton");
        const auto price = pLayer.item<simpletext>("playbuttontext");
        price->changeText(pOffer.gameprice);
        pPlayButton = button->pDisplayGroup;
        // Inside the button's group the price pulses and shrinks with it, and its position is
        // counted from the button.
        pPlayButton->insert(price->pDisplayGroup);
        price->pDisplayGroup->setPosition({40, -5});
        pPlayButton->setPosition({687, 770});
        pPlayButton->toFront();
        tween(pPlayButton, {.scale = 1.05, .time = 1000ms, .easing = easing::continuousLoop, .iterations = kForever});
        button->setCallback([this] { tryToUnlock(); });
    }

    void tryToUnlock() {
        // Having exactly the price is enough: 50 coins buy a game for 50, while with 49 the tap
        // does nothing.
        if (pIsBusy || gUsersManager->getCurrentUserCoins() < pOffer.gameprice) return;
        // Set before the coins are taken, so two quick taps pay once.
        pIsBusy = true;
        gProgressManager->unlockGame(gUsersManager->getCurrentUserId(), pOffer.game.book, pOffer.game.id);
        gWallet->pay(pOffer.gameprice);
        dismissPlayButton();
        pPadlock->setAnimation(0, "locktension", true);
        after(kLockStrainTime, [this] { startRays(); });
    }

    void dismissPlayButton() {
        pLayer.item<elasticbutton>("playgamebutton")->pEnabled = false;
        // The pulse repeats forever and would go on setting the scale while the button is
        // shrinking.
        cancelTweens(pPlayButton);
        tween(pPlayButton, {.scale = kTinyScale, .easing = easing::inBack, .onComplete = [this] {
                                pPlayButton->isVisible = false;
                            }});
    }

    void startRays() {
        // The rays go on track 1, so they play on top of the straining loop on track 0 instead of
        // replacing it.
        pPadlock->setAnimation(1, "rays", false);
        after(kLockRaysTime, [this] { flashScreen(view()); });
        // The burst is timed to the flash's brightest moment, 50 ms after the flash begins. The
        // launch follows 400 + 1000 = 1400 ms later, when the flash has died away.
        after(kLockRaysTime + kFlashRise, [this] {
            burst(pLayer.getDisplayGroup(), kCanvasCentre, "lockexplosion");
            audio().play(loadCommonSound("chest_opening"));
            after(kFlashFall + kLaunchDelay, [this] { launch(); });
        });
    }

    // Where no game starts, nothing else would ever close the popup.
    void launch() {
        launchGame(pOffer.game);
        if (!scenes().isChanging()) closePopup();
    }

    UnlockParams pOffer;
    scenelayer pLayer;
    Ref<Group> pPlayButton;
    Ref<SpineDisplayObject> pPadlock;
    bool pIsBusy = false, pWasBackVisible = false;
};

const SceneRegistration<unlockgamepopup> registration(kName);

}  // namespace

void showUnlockGamePopup(GameAddress game, int price) {
    UnlockParams params;
    params.game = std::move(game);
    params.gameprice = price;
    scenes().showOverlay(kName, {.params = sceneParams(std::move(params))});
}

}  // namespace frostfin
