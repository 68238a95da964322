// The screens before the world map, the language chooser, and the screens for parents and players.
#include "core/booksystem/scenelayer.h"
#include "core/libs/navigationbuttons/chooselanguage.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "engine/display/screen.h"
#include "scenes/users/players.h"

namespace frostfin {
namespace {

constexpr char kTitle[] = "scenes.licensesplash", kLoading[] = "scenes.startloading";

void enter(Child& child, const std::string& scene) {
    gotoSceneWithHistory(scene);
    child.waitForScene(scene);
}

// It moves on as soon as it is shown, so a still of it is left on the stage.
void showLoading(Child& child) {
    gotoSceneWithHistory(kLoading);
    const Ref<Image> still = captureObject(scenes().current()->view(), screen().area());
    still->size = screen().content;
    still->setPosition(screen().centre());
    child.waitForScene("scenes.mainmenu");
}

void showChooser(Child& child) {
    enter(child, kTitle);
    child.run(kLookAround);
    showLanguageChooser(kTitle);
}

void showGate(Child& child) {
    enter(child, kTitle);
    // This edition hides the link that leads to the gate.
    scenelayer::findLiveItem("privacypolicy")->pDisplayGroup->isVisible = true;
    child.run(kLookAround);
    child.tapItem("privacypolicy");
    child.run(400ms);
}

void showPlayers(Child& child) {
    for (const int avatar : {2, 5, 3, kPhotoAvatar}) gUsersManager->createNewUser(avatar);
    enter(child, kSelectUser);
}

const ScreenEntry splash("scenes.qfxsplash"), title(kTitle), loading(kLoading, showLoading);
const ScreenEntry chooser("core.libs.navigationbuttons.chooselanguage", showChooser);
const ScreenEntry gate("scenes.parentalgate", showGate), parents("scenes.parentsarea");
const ScreenEntry players(kSelectUser, showPlayers), photo(kTakeAvatarPicture);
const ScreenEntry newPlayer(kCreateUser, [](Child& child) {
    enter(child, kSelectUser);
    scenes().showOverlay(kCreateUser);
});

}  // namespace
}  // namespace frostfin
