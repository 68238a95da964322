// The player chooser: a tap on a tile plays as that player, and a tile dragged to the bin deletes its player.
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/canvas.h"
#include "core/libs/centredrows.h"
#include "core/libs/genericpopup.h"
#include "core/libs/pressandspring.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "scenes/users/players.h"

namespace frostfin {
namespace {

// Apart by more than a tile's picture is wide, so that no tile lies over the next.
constexpr CentredRows kRows{3, {340, 290}};
constexpr Size kPhotoSize{216, 216}, kFrameSize{242, 243}, kNewUserSize{251, 248};
// The bin's lid opens while a tile is nearer than 269, but only a release nearer than 130 asks to
// delete. At 200 the bin looks open, yet letting go sends the tile home.
constexpr double kBinOpensWithin = 269, kBinTakesWithin = 130, kTapReach = 20, kHeldScale = 0.8;
constexpr Millis kMoveTime = 300ms;

// A photo avatar falls back to nophoto.png when the player has no image name, the file is gone or
// it fails to load. The frame is added last so that it lies over the picture.
void drawAvatar(const Ref<Group>& tile, const Player& player) {
    if (player.avatarId != kPhotoAvatar) {
        newUsersImage(tile, fmt::format("player{}.png", player.avatarId), kTileSize);
        return;
    }
    Ref<Image> photo;
    if (player.avatarImage && files().exists(*player.avatarImage, Directory::documents))
        photo = newAutoSizedImage(tile, *player.avatarImage, kPhotoSize, {4, 0}, Directory::documents);
    if (photo)
        photo->mask = loadMask("resource/users/avatarmask.png");
    else
        newUsersImage(tile, "nophoto.png", kPhotoSize);
    newUsersImage(tile, "avatarframe.png", kFrameSize);
}

// Also brings the scale back to 1, so a tile held at 0.8 regains its size on the way and a newly
// made button grows out of nothing.
void glide(const Ref<DisplayObject>& object, Point to) {
    object->animate({.x = to.x, .y = to.y, .scale = 1, .time = kMoveTime, .easing = easing::outQuad});
}

// A tile's index in pTiles decides its place on the grid. No place is stored, so whoever adds or
// erases a tile has to move the others to their new homes.
class selectuser : public Scene {
public:
    void create() override {
        _->setLanguage(gConfig->getLanguage());
        gSoundInstructions.clear();
        newUsersImage(view(), "background.jpg", kCanvas, screen().centre());
        pGrid = newGroup(view());
        for (const auto& [id, player] : gUsersManager->pData)
            if (id >= 1 && id <= usersmanager::kMaxPlayers) addTile(player);
        // Places depend on how many tiles there are, so they are given out only after the last
        // tile is added.
        for (const Tile& tile : pTiles) tile.group->setPosition(homeOf(tile));
        if (pTiles.size() < usersmanager::kMaxPlayers) addNewUserButton();

        const Point corner = fromLowerRight({70, 70});
        pBin = newUsersImage(view(), "trash.png", kWideButtonSize, corner);
        pOpenBin = newUsersImage(view(), "trash_opened.png", kWideButtonSize, corner);
        showBinOpen(false);
        playMainMusic("maintheme");
    }

    void show(Phase phase) override {
        if (phase == Phase::will) {
            scenes().removeHidden();
            gBackButton->pDisplayGroup->isVisible = false;
        } else {
            gSoundManager->directPlayVoiceOff("G_01.mp3");
            if (pTiles.empty()) offerNewPlayerAfter(100ms);
        }
    }

    void hide(Phase phase) override {
        if (phase != Phase::will) return;
        gSoundManager->stopVoiceOff();
        // Otherwise an overlay already scheduled could still open after this scene has begun to
        // leave.
        pOpening.cancel();
        scenes().removeScene(name());
    }

private:
    struct Tile {
        int playerId;
        Ref<Group> group;
        bool operator==(const Tile&) const = default;
    };

    Point placeAt(std::ptrdiff_t index) const {
        // One cell more than there are players is laid out, for the new user button, until every
        // place is taken. With two players there are three cells, and the button has index 2.
        const int cells = std::min<int>(pTiles.size() + 1, usersmanager::kMaxPlayers);
        return screen().centre() + kRows.placeOf(index, cells);
    }
    // The tile must still be in pTiles. An erased one would get the index just past the end, which
    // is the button's cell.
    Point homeOf(const Tile& tile) const { return placeAt(std::ranges::find(pTiles, tile) - pTiles.begin()); }
    double distanceToBin(const Tile& tile) const { return distance(tile.group->position(), pBin->position()); }

    void addTile(const Player& player) {
        // A copy, not a reference, because a reference into the vector would dangle once it grows
        // or loses a tile. The listener keeps its own copy for the same reason.
        const Tile tile = pTiles.emplace_back(Tile{player.id, newGroup(pGrid)});
        drawAvatar(tile.group, player);
        tile.group->onTouch([this, tile](const Touch& touch) {
            onSelectUser(tile, touch);
            return true;
        });
    }

    void addNewUserButton() {
        pNewUserButton = newUsersImage(pGrid, "newuserbutton.png", kNewUserSize, placeAt(pTiles.size()));
        // A new press calls off the opening that an earlier release scheduled, so quick repeated
        // taps lead to one overlay, 300 ms after the last release.
        pressAndSpring(pNewUserButton,
                       {.onPress = [this] { pOpening.cancel(); }, .onRelease = [this] { offerNewPlayerAfter(300ms); }});
    }

    void offerNewPlayerAfter(Millis delay) {
        pOpening = after(delay, [] { scenes().showOverlay(kCreateUser, withFade()); });
    }

    void showBinOpen(bool open) {
        pOpenBin->isVisible = open;
        pBin->isVisible = !open;
    }

    // Only a touch that pickUp has given the focus may move or drop the tile. The cancelled case
    // has to return before the release is looked at.
    void onSelectUser(const Tile& tile, const Touch& touch) {
        if (touch.began()) return pickUp(tile, touch);
        if (!touch.focused) return;
        // A touch that an overlay or a scene change takes away drops nothing, and so chooses or deletes no one.
        if (touch.cancelled()) {
            showBinOpen(false);
            return glide(tile.group, homeOf(tile));
        }
        if (touch.released()) return drop(tile);
        tile.group->setPosition(touch.position - pGrip);
        showBinOpen(distanceToBin(tile) < kBinOpensWithin);
    }

    void pickUp(const Tile& tile, const Touch& touch) {
        input().setFocus(tile.group, touch);
        // A tile may be caught while it still glides home, and the running tween would pull it
        // from under the finger.
        cancelTweens(tile.group);
        pOpening.cancel();
        tile.group->setScale(kHeldScale);
        tile.group->toFront();
        // Keeps the tile from jumping to the finger: touched at x 510 with the tile at 500, the
        // grip is 10, and a finger at 530 puts the tile at 520.
        pGrip = touch.position - tile.group->position();
    }

    // The bin is tried first, then the way home, and what remains is a tap. The tap is judged by
    // where the tile ends, so one dragged away and brought back within 20 of its home still
    // chooses the player.
    void drop(const Tile& tile) {
        const bool isInBin = distanceToBin(tile) < kBinTakesWithin;
        showBinOpen(isInBin);
        if (isInBin) return askToDelete(tile);
        if (distance(tile.group->position(), homeOf(tile)) > kTapReach) return glide(tile.group, homeOf(tile));

        playTapSound();
        springBack(tile.group);
        switchToPlayer(tile.playerId);
        gotoSceneWithHistory("scenes.mainmenu", withFade());
    }

    void askToDelete(const Tile& tile) {
        GenericPopupParams question;
        question.message = _->t("Are you sure you want to delete this player?");
        question.cancelbuttontext = _->t("No");
        question.audioHandler = loadSound(speechPath(soundmanager::kSpeechFolder, "G_25.mp3"));
        // The tile stays where it was dropped until the answer comes. The callback holds a copy,
        // since pTiles may not be referred to across the wait.
        question.callback = [this, tile](bool yes) { onDeleteUser(tile, yes); };
        showGenericPopup(std::move(question));
    }

    void onDeleteUser(const Tile& asked, bool yes) {
        if (yes) throwAway(asked);
        // After a yes the remaining tiles close the gap, and after a no the asked tile goes back
        // to its place.
        for (const Tile& tile : pTiles) glide(tile.group, homeOf(tile));
    }

    // The argument must not refer into pTiles, because the erase would change or destroy it before
    // its later uses. Erasing comes first so that the places worked out below already count one
    // player fewer.
    void throwAway(const Tile& tile) {
        std::erase(pTiles, tile);
        gUsersManager->deleteUser(tile.playerId);
        view()->insert(tile.group);
        // Without its listener the tile cannot be picked up or chosen again while it shrinks into
        // the bin.
        tile.group->removeListeners();
        tween(tile.group,
              {.x = pBin->x, .y = pBin->y, .scale = 0.1, .alpha = 0, .time = kMoveTime, .onComplete = [this, tile] {
                   tile.group->removeSelf();
                   showBinOpen(false);
               }});
        // With every place taken there was no button. It is made now, almost without size, and the
        // glide below lets it grow.
        if (!pNewUserButton) {
            addNewUserButton();
            pNewUserButton->setScale(0.0001);
        }
        glide(pNewUserButton, placeAt(pTiles.size()));
    }

    Ref<Group> pGrid;
    std::vector<Tile> pTiles;
    Ref<Image> pNewUserButton, pBin, pOpenBin;
    Point pGrip;
    Handle pOpening;
};

const SceneRegistration<selectuser> registration(kSelectUser);

}  // namespace
}  // namespace frostfin
