// Takes a photo, lets the child move, turn and zoom it behind a round window, and makes it a new player's avatar.
#include <ctime>

#include "core/booksystem/soundmanager.h"
#include "core/libs/backbutton.h"
#include "core/libs/canvas.h"
#include "core/libs/pinchzoom.h"
#include "core/libs/scenechange.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "scenes/users/players.h"

namespace frostfin {
namespace {

constexpr double kWindowRadius = 350, kUprightHeight = 700, kLevelWidth = 1000;
constexpr Size kWindowSize{2 * kWindowRadius, 2 * kWindowRadius}, kBackButtonSize{93, 93};
constexpr Millis kAdmiringTime = 1000ms;

// The camera opens as soon as the scene is shown, and again from the camera button. Each photo
// replaces the content of pPhotoLayer, and accepting captures the window as seen, saves it and
// gives it to a new player.
class takeavatarpicture : public Scene {
public:
    void create() override {
        const Point centre = screen().centre();
        newUsersImage(view(), "background.jpg", kCanvas, centre);
        newCircle(view(), centre, kWindowRadius, kWhite.withAlpha(0.8));
        // The order of adding is the order of stacking: the photo lies under pFront, which at 0.7
        // lets the covered parts show through, and the touch points lie above both.
        pPhotoLayer = newGroup(view());
        newUsersImage(pPhotoLayer, "nophotowindow.png", kWindowSize, centre);
        pFront = newUsersImage(view(), "frontbackground.png", kCanvas, centre);
        pFront->alpha = 0.7;
        pTouchPoints = newGroup(view());

        const Point corner = fromLowerRight({70, 70});
        pOkButton = newActionButton(view(), "okbutton.png", corner, [this] { onAcceptImage(); });
        pCameraButton =
            newActionButton(view(), "camerabutton.png", fromLowerRight({200, 70}), [this] { openCamera(); });
        newActionButton(
            view(), "backbutton.png", {corner.x, 70}, [] { gotoSceneWithHistory(kSelectUser, withFade()); },
            kBackButtonSize);
    }

    void show(Phase phase) override {
        if (phase == Phase::will) {
            gBackButton->pDisplayGroup->isVisible = false;
        } else {
            // Pinching needs two fingers at once. hide switches this off again, as the setting
            // belongs to the input and not to this scene.
            input().setMultitouch(true);
            openCamera();
        }
    }

    void hide(Phase phase) override {
        if (phase != Phase::will) return;
        input().setMultitouch(false);
        cancelOwned();
        scenes().removeScene(name());
    }

private:
    void openCamera() {
        // Pictures are shared by path, so a retake needs a name of its own.
        const std::string file = fmt::format("photo{}.jpg", ++pTakes);
        // The answer may come after the scene has gone, so the token is tested before this is
        // used. The temporary file is removed in either case, and only after the photo has been
        // loaded from it.
        engine().platform().services.pickPhoto(platform::PhotoSource::camera, file, Directory::temporary,
                                               [this, file, waiting = lifetime().token()](bool completed) {
                                                   if (completed && !waiting.expired()) onPictureSelected(file);
                                                   files().remove(file, Directory::temporary);
                                               });
    }

    void onPictureSelected(const std::string& file) {
        const auto photo = newImage({}, file, {}, Directory::temporary);
        // A file that cannot be read leaves the earlier photo, or the empty window, in place.
        if (!photo) return;
        pPhotoLayer->removeChildren();
        pPhotoLayer->insert(photo);
        photo->setPosition(screen().centre());
        // The longer side decides: 1500 by 2000 is scaled by 700 / 2000 = 0.35 to 525 by 700, and
        // 2000 by 1500 by 0.5 to 1000 by 750. A square photo counts as level.
        photo->setScale(photo->height() > photo->width() ? kUprightHeight / photo->height()
                                                         : kLevelWidth / photo->width());
        makePinchable(photo, pTouchPoints);
    }

    // The capture takes what is on the screen, so the touch points are hidden first. They come
    // back, and the capture goes, when saving fails, so that the child can try again.
    void onAcceptImage() {
        pTouchPoints->isVisible = false;
        const auto capture = captureRegion(Rect::around(screen().centre(), kWindowSize));
        const std::string file = fmt::format("avatar{}.jpg", std::time(nullptr));
        if (capture->save(file)) return accept(capture, file);

        writeLog("The avatar could not be saved");
        capture->removeSelf();
        pTouchPoints->isVisible = true;
    }

    void accept(const Ref<Image>& capture, const std::string& file) {
        cancelOwned();
        // The buttons stay in view for the second before the menu opens. Without this a further
        // tap on OK would add another player.
        pOkButton->removeListeners();
        pCameraButton->removeListeners();
        pPhotoLayer->removeChildren();
        pPhotoLayer->insert(capture);
        capture->size = kWindowSize;
        capture->setPosition(screen().centre());
        pFront->alpha = 1;
        audio().play(loadCommonSound("camera"));
        // When no place is free the current player stays as it was, and the main menu opens all
        // the same.
        addPlayer(kPhotoAvatar, file);
        after(kAdmiringTime, [] { gotoSceneWithHistory("scenes.mainmenu", withFade(100ms)); });
    }

    Ref<Group> pPhotoLayer, pTouchPoints;
    Ref<Image> pFront, pOkButton, pCameraButton;
    int pTakes = 0;
};

const SceneRegistration<takeavatarpicture> registration(kTakeAvatarPicture);

}  // namespace
}  // namespace frostfin
