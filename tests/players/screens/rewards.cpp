// The chest, the popups and the album.
#include "core/booksystem/libs/localize.h"
#include "core/libs/genericpopup.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "engine/display/screen.h"
#include "scenes/album/album.h"
#include "scenes/playagainpopup.h"
#include "scenes/unlockgamepopup.h"

namespace frostfin {
namespace {

/// The chest comes at the end of a game, over its page, which the child has been looking at; the map is long gone.
/// Of the pages tried, the slingshot's, which keeps a chest of its own, leaves the least room for this one.
void playTheSlingshot(Child& child) {
    open(child, {.name = "australia/slingshot", .book = "australia", .id = "slingshot"});
    child.run(kLookAround);
}

void showChest(Child& child) {
    EndOfGameParams params;
    params.item = child.game<GameItem>();
    scenes().showOverlay("scenes.gamecompleted", {.params = sceneParams(params)});
}

void showGameOver(Child&) {
    GameOverParams params;
    params.score = 120;
    params.message = _->t("Time's Up!");
    params.animalId = "zebra";
    scenes().showOverlay("scenes.gameoverpopup", {.params = sceneParams(params)});
}

album& openAlbum(Child& child) {
    gotoSceneWithHistory("scenes.album.album");
    child.waitForScene("scenes.album.album");
    return child.game<album>();
}

void showCard(Child& child) {
    for (const char* card : {"alce", "caballo", "mapache", "narval", "jaguar", "rana"})
        gUsersManager->addCardToCurrentUser(card);
    const album& page = openAlbum(child);
    child.run(kLookAround);
    child.tap(page.pCards.front().pCard);
}

void showExtraCards(Child& child) {
    const album& page = openAlbum(child);
    page.pScrollView->scrollTo(-page.pCards.back().pCard->y);
}

/// As a child's save would have them: granted one at a time, each card would cost a save of its own.
void ownEveryCard() {
    gUsersManager->addCardToCurrentUser(albumhelper::catalogue().front().requiredAttribute("id"));
    auto& cards = gUsersManager->pData.at(gUsersManager->getCurrentUserId()).cards;
    for (const XmlNode& card : albumhelper::catalogue())
        if (const std::string id = card.requiredAttribute("id"); !gUsersManager->userHasCard(id)) cards.push_back(id);
    gUsersManager->save();
}

void browseFullAlbum(Child& child) {
    ownEveryCard();
    openAlbum(child);
    child.run(2s);
    for (int swipe = 0; swipe < 3; ++swipe) child.drag({640, 700}, {640, 200}, 1s);
}

const ScreenEntry cards("scenes.album.album");
const ScreenEntry extraCards("scenes.album.album/extras", showExtraCards);
const ScreenEntry fullAlbum("scenes.album.album/full", browseFullAlbum);
const ScreenEntry viewer("scenes.album.cardpopup", showCard);
const ScreenEntry unlock("scenes.unlockgamepopup", [](Child&) { showUnlockGamePopup({"northam", "airhockey"}, 1000); });
const ScreenEntry chest("scenes.gamecompleted", showChest, playTheSlingshot);
const ScreenEntry prize(
    "scenes.gamecompleted/card",
    [](Child& child) {
        showChest(child);
        child.run(2s);
        child.tap(screen().centre() + Point{0, 150});
        child.run(2500ms);
    },
    playTheSlingshot);
const ScreenEntry gameOver("scenes.gameoverpopup", showGameOver);
const ScreenEntry playAgain("scenes.playagainpopup", [](Child&) { showPlayAgainPopup({}); });
const ScreenEntry question("scenes.genericpopup", [](Child&) {
    GenericPopupParams params;
    params.message = _->t("Are you sure you want to delete this player?");
    params.cancelbuttontext = _->t("No");
    showGenericPopup(params);
});

}  // namespace
}  // namespace frostfin
