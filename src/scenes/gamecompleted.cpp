// The reward for a completed game: a chest that the child taps open, its coins, and the game's card if it is new.
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "core/libs/spineobject.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/engine.h"
#include "engine/particles/emitter.h"
#include "engine/render/renderer.h"
#include "scenes/album/albumhelper.h"
#include "scenes/playagainpopup.h"
#include "scenes/popups.h"

namespace frostfin {
namespace {

const std::string kFolder = "resource/popups/endgame/";
constexpr int kCoins = 50;
constexpr double kMouthX = 39;  // from the chest's origin
constexpr double kCardScale = 0.7;
// kAdmireTime has to outlast the flight in popOut, which ends after 800 ms, since the next step
// starts from where the prize has landed.
constexpr Millis kAdmireTime = 1000ms, kFarewellTime = 1900ms, kHalfFlip = 150ms;

// Each step starts the next by a timer or a tap: the chest appears, is tapped, throws out the
// coins, then the card if there is a new one, and the farewell follows. The coins are booked in
// payCoins and the card in giveCard, so leaving before those steps gives neither.
class gamecompleted : public Scene {
public:
    void create() override {
        gSoundManager->stopMusic();
        // Without parameters pGame stays empty, and the scene shows the chest and the coins alone.
        if (const auto* given = params<EndOfGameParams>()) pGame = given->item;
        newDimmer(view(), 0.9);
        fadeInBackdrop();
        buildChest();
        buildCoins();
        if (const GameItem* game = pGame.get(); game && game->pGameRewardId) buildCard(*game->pGameRewardId);
    }

    void show(Phase phase) override {
        if (phase != Phase::did) return;
        audio().play(gSoundHandlers.crowd);
        after(500ms, [this] {
            showChest();
            gSoundManager->setMusicVolume(1);
            playMainMusic("endgame");
        });
    }

    // The back button fades the overlay out, and no step may follow meanwhile.
    void hide(Phase) override { cancelOwned(); }

private:
    // Both faces lie in one group, which moves and flips as a whole while their visibility decides
    // which is seen.
    struct Card {
        std::string id;
        Ref<Group> item;
        Ref<tradingcard> back, front;
    };

    void fadeInBackdrop() {
        const Ref<Image> backdrop = newAutoSizedImage(view(), kFolder + "backdrop.jpg", kCanvas, screen().centre());
        backdrop->alpha = 0;
        tween(backdrop, {.alpha = 1});
    }

    void buildChest() {
        pChest = newSpineObject(
            view(), {.skeletonFile = kFolder + "animatedchest.json", .position = screen().centre() + Point{0, 150}});
        pChest->isVisible = false;
        pChest->addAnimation(0, "init", false);
    }

    void buildCoins() {
        pCoins = newGroup(view());
        pCoins->setPosition(pChest->position() + Point{kMouthX, 0});
        pCoins->rotation = 6.6;
        pCoins->isVisible = false;
        newAutoSizedImage(pCoins, kFolder + "gems.png", Size{246, 123});
        tween(newAutoSizedImage(pCoins, kFolder + "gemsglow.png", Size{322, 196}),
              {.alpha = 0.5, .time = 2000ms, .easing = easing::continuousLoop, .iterations = kForever});
        newTitle(pCoins, std::to_string(kCoins), {0, 40}, 100);
    }

    void buildCard(const std::string& id) {
        const Ref<Group> item = newGroup(view());
        const Ref<tradingcard> back = albumhelper::getCardById(item, id);
        // A card missing from the catalogue leaves pCard empty, and payCoins then goes straight to
        // the farewell.
        if (!back) return item->removeSelf();
        pCard = {id, item, back, albumhelper::getCardById(item, id, {.back = false})};
        // The group is hidden until popOut shows it; the front stays hidden within it until the
        // flip.
        pCard->front->isVisible = item->isVisible = false;
        item->setPosition(pChest->position() + Point{kMouthX, 100});
        item->setScale(0.2);
    }

    void showChest() {
        // Its page is large and first shows small, then grows past that size as the chest pops up, which would decode
        // it twice. Readied with the opening, it would stay in memory through games that end as they are left.
        engine().renderer().ready(*pChest);
        pChest->isVisible = true;
        // Queued on one track: the chest pops up once, then idles in a loop until it is tapped.
        pChest->addAnimation(0, "show", false);
        pChest->addAnimation(0, "beforetapidle", true);
        pStars = newEmitter(view(), "resource/particles/cheststars.json", screen().centre() + Point{35, 120});
        audio().play(loadSound("specialgames/takecareofthecow/sound/fall.mp3"));
        // The tap is accepted only half a second later, so a tap while the chest is still popping
        // up does not open it.
        after(500ms, [this] { pTap = pChest->onTap([this](const Tap&) { return openChest(), true; }); });
    }

    void openChest() {
        // The chest opens only once; a second tap would start the whole chain again and pay twice.
        pTap.cancel();
        // setAnimation replaces the idle loop at once, where addAnimation would queue behind it.
        // The rays loop on their own track.
        pChest->setAnimation(0, "openchest", false);
        pChest->setAnimation(1, "rayfading", true);
        audio().play(loadCommonSound("chest_opening"));
        after(200ms, [this] {
            moveAside(pChest);
            moveAside(pStars);
            // The chest waits 500 ms before it moves, so the coins, 1 ms from now, still leave it
            // at its first place. The card comes after the move and leaves it at its new one.
            after(1ms, [this] { popOutCoins(); });
        });
    }

    void moveAside(const Ref<DisplayObject>& object) {
        tween(object, {.x = object->x + 380, .scale = 0.7, .time = 300ms, .delay = 500ms, .easing = easing::outQuad});
    }

    void explode(Point at) { burst(view(), at, "lockexplosion"); }

    /// The prize jumps out of the chest, sinks a little and swoops to the middle of the screen.
    void popOut(const Ref<Group>& prize, double scale, double rotation) {
        prize->isVisible = true;
        prize->x = pChest->x;
        // During the jump the stars lie over the prize; it comes to the front only as it starts to
        // sink.
        pStars->toFront();
        flashScreen(view());
        explode(pChest->position() + Point{kMouthX, 0});

        constexpr Millis kJump = 150ms;
        const Point middle = screen().centre();
        tween(prize, {.scale = scale, .time = kJump});
        // Both heights are reckoned from the prize's place before the jump, as the tweens are made
        // together. It rises 350 in the first 150 ms, sinks to 150 above its start by 300 ms,
        // rests, and flies to the middle from 500 to 800 ms.
        tween(prize, {.y = prize->y - 350, .rotation = rotation, .time = kJump, .easing = easing::outQuad});
        tween(prize,
              {.y = prize->y - 150, .time = kJump, .delay = kJump, .easing = easing::inOutQuad, .onStart = [prize] {
                   prize->toFront();
               }});
        tween(prize, {.x = middle.x, .y = middle.y, .time = 300ms, .delay = 500ms, .easing = easing::inBack});
    }

    void popOutCoins() {
        popOut(pCoins, 1.5, 0);
        after(kAdmireTime, [this] { payCoins(); });
    }

    void payCoins() {
        // The coins have reached the middle of the screen by now, so the wallet's icons set out
        // from there.
        gWallet->addCoins(kCoins, pCoins->position(), {.oneIconPerCoin = true, .showText = false});
        tween(pCoins, {.alpha = 0});
        // Asked only now, though the card was built in create: one that the player already has
        // stays hidden.
        if (pCard && !gUsersManager->userHasCard(pCard->id))
            after(kAdmireTime, [this] { popOutCard(); });
        else
            sayFarewell();
    }

    void popOutCard() {
        popOut(pCard->item, kCardScale, 7);
        // Only a golden card has its own announcement; a diamond one shares the common one.
        gSoundManager->directPlayVoiceOff(pCard->front->pType == "golden" ? "wongoldencard.mp3" : "woncard.mp3");
        audio().play(loadCommonSound("lockexplosion"));
        after(kAdmireTime, [this] { giveCard(); });
    }

    void giveCard() {
        // Recorded before the show, so the card is kept even if the scene is left during the flip
        // or the flight.
        gUsersManager->addCardToCurrentUser(pCard->id);
        slideInAlbum();
        audio().play(loadCommonSound("sparkle"));
        explode(pCard->item->position());
        flipCard();
        // The delay of 700 ms lets the flip end, at 300 ms, and the album's bar arrive, at 650 ms.
        // The card then shrinks into the bar, 50 short of its right edge.
        tween(pCard->item, {.x = gWideScreenCorrection + 377,
                            .y = screen().content.height - 100,
                            .scale = 0.1,
                            .delay = 700ms,
                            .easing = easing::inBack,
                            .onComplete = [this] { discard(pCard->item); }});
        sayFarewell();
    }

    void slideInAlbum() {
        constexpr Size kBar{427, 277};
        const std::string file = gConfig->isOEM() ? "fakenavigationbar_oem.png" : "fakenavigationbar.png";
        const Ref<Image> bar = newAutoSizedImage(view(), kFolder + file, kBar, {0, screen().content.height});
        // Anchored at its lower right corner, the bar starts with its right edge at x 0 and slides
        // in by its own width.
        bar->setAnchor(1, 1);
        tween(bar, {.x = gWideScreenCorrection + kBar.width, .time = 150ms, .delay = 500ms, .easing = easing::outQuad});
    }

    void flipCard() {
        const auto showFront = [this] {
            pCard->back->isVisible = false;
            pCard->front->isVisible = true;
            tween(pCard->item, {.xScale = kCardScale, .time = kHalfFlip});
        };
        pCard->item->toFront();
        // The faces change places while the card is at its narrowest, so the swap is not seen;
        // showFront then widens it to the scale popOut gave it.
        tween(pCard->item, {.xScale = kTinyScale, .time = kHalfFlip, .onComplete = showFront});
    }

    void sayFarewell() {
        after(kFarewellTime, [this] { showPlayAgainPopup(pGame); });
    }

    GameLink pGame;
    Ref<SpineDisplayObject> pChest;
    Ref<Emitter> pStars;
    Ref<Group> pCoins;
    // Set when the game's reward is in the catalogue, whether or not the player has it already.
    std::optional<Card> pCard;
    Handle pTap;
};

const SceneRegistration<gamecompleted> registration("scenes.gamecompleted");

}  // namespace
}  // namespace frostfin
