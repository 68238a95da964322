// The overlay on which a new player picks one of the avatars that are still free, or the camera.
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/centredrows.h"
#include "core/libs/pressandspring.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/display/screen.h"
#include "engine/engine.h"
#include "scenes/popups.h"
#include "scenes/users/players.h"

namespace frostfin {
namespace {

constexpr Size kPanelSize{999, 700};
constexpr CentredRows kRows{3, {305, 300}};
// From the middle of the screen.
constexpr Point kCloseButton{490, -300}, kOkButton{490, 310}, kGridCentre{-10, 0};

// The camera is offered only if the configuration allows it and the device has one.
bool offersCamera() {
    return gConfig->pCameraEnabled && engine().platform().services.hasPhotoSource(platform::PhotoSource::camera);
}

// Choosing takes two steps: a tap on an avatar records it in pChoice and brings out the OK button,
// and OK creates the player and goes to the map. The camera tile skips both and leaves for its own
// scene.
class createuser : public Scene {
public:
    void create() override {
        _->setLanguage(gConfig->getLanguage());
        const Point centre = screen().centre();
        newDimmer(view(), 0.8, closePopup);
        // The panel swallows its input, because a touch that reached the veil would close the
        // popup.
        newUsersImage(view(), "popupbg.png", kPanelSize, centre)->swallowInput();

        const auto grid = newGroup(view());
        grid->setPosition(centre + kGridCentre);
        for (int id = 1; id <= kDrawnAvatars; ++id)
            if (!gUsersManager->isAvatarUsed(id)) addAvatar(grid, id);
        if (offersCamera()) addCamera(grid);
        // Tiles are placed only after all have been added, because a place depends on the total.
        // The index counts tiles, not ids: if avatar 2 is taken, avatar 3 gets index 1.
        for (int index = 0; const auto& tile : grid->children())
            tile->setPosition(kRows.placeOf(index++, grid->children().size()));

        newActionButton(view(), "closebutton.png", centre + kCloseButton, closePopup);
        pOkButton = newActionButton(view(), "okbutton.png", centre + kOkButton, [this] { onOkButton(); });
        // The nearly vanished scale is where the spring starts from when the first avatar is
        // picked.
        pOkButton->setScale(0.0001);
        pOkButton->isVisible = false;
    }

    void hide(Phase phase) override {
        if (phase == Phase::will) gSoundManager->stopVoiceOff();
    }

private:
    // The id is stored because avatars in use are left out, so an entry's position in pAvatars
    // does not give its id.
    struct Avatar {
        int id;
        Ref<Image> normal, selected;
    };

    // Both pictures of an avatar lie on top of each other in one tile, and selecting merely
    // switches which is visible. The tile ignores presses while its avatar is the current choice.
    void addAvatar(const Ref<Group>& grid, int id) {
        const auto tile = newGroup(grid);
        pAvatars.push_back({id, newUsersImage(tile, fmt::format("player{}.png", id), kTileSize),
                            newUsersImage(tile, fmt::format("player{}_sel.png", id), kTileSize)});
        pAvatars.back().selected->isVisible = false;
        pressAndSpring(tile,
                       {.isEnabled = [this, id] { return pChoice != id; }, .onRelease = [this, id] { tapAvatar(id); }});
    }

    void addCamera(const Ref<Group>& grid) {
        const auto tile = newUsersImage(grid, "camera.png", kTileSize);
        pressAndSpring(tile, {.onRelease = [] { gotoSceneWithHistory(kTakeAvatarPicture, withFade()); }});
    }

    void tapAvatar(int id) {
        pChoice = id;
        for (const Avatar& avatar : pAvatars) {
            avatar.selected->isVisible = avatar.id == id;
            avatar.normal->isVisible = avatar.id != id;
        }
        // The exchange returns the previous visibility, so the button springs up on the first
        // choice and stays still when the player changes their mind.
        if (!std::exchange(pOkButton->isVisible, true)) springBack(pOkButton);
    }

    void onOkButton() {
        // value() would throw on an empty choice, but the button stays hidden until tapAvatar()
        // has set one.
        addPlayer(pChoice.value());
        gotoSceneWithHistory("scenes.mainmenu", withFade());
    }

    std::vector<Avatar> pAvatars;
    std::optional<int> pChoice;
    Ref<Image> pOkButton;
};

const SceneRegistration<createuser> registration(kCreateUser);

}  // namespace
}  // namespace frostfin
