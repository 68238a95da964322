/*
 * Shows two choices, camera and album, each offered as a button and as a tappable label. Either
 * one leads to askFor, which checks that the device has the source and then hands over to the
 * platform's picker. The picker's answer comes back through onCameraCallback, which tells whoever
 * opened the popup.
 */
#include "core/libs/camera/camerapopup.h"

#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/scenelayer.h"
#include "core/config.h"
#include "core/libs/pressandspring.h"
#include "core/libs/whentapped.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "engine/widgets/alert.h"

namespace frostfin {
namespace {

constexpr char kName[] = "core.libs.camera.camerapopup";

struct CameraParams : SceneParams {
    std::string imagename;
    Owner::Callback callback;
};

class camerapopup : public Scene {
public:
    void create() override {
        // The order is copied into the scene, as the picker's answer needs it later. Without
        // parameters the image name stays empty and no callback runs.
        if (const auto* given = params<CameraParams>()) pOrder = *given;
        _->setLanguage(gConfig->getLanguage());
        // The dimmed backdrop also keeps touches from the screen beneath.
        newRect(view(), screen().area(), kBlack.withAlpha(0.8))->swallowInput();
        pLayer.buildFromFile("resource/popups/camerapopup.xml", "specialgames/jigsawpuzzles/images/", view());
        pLayer.item<elasticbutton>("closebutton")->setCallback([] { scenes().hideOverlay(); });
        offer("camerabutton", "messagecamera", [this] { onCameraButton(); });
        offer("albumbutton", "messagealbum", [this] { onAlbumButton(); });
    }

private:
    void offer(const std::string& button, const std::string& label, const Callback& choice) {
        pLayer.item<elasticbutton>(button)->setCallback(choice);
        // The label runs the same choice as its button, and plays the tap sound itself.
        whenTapped(pLayer.object(label), [choice] {
            playTapSound();
            choice();
        });
    }

    void onCameraButton() { askFor(platform::PhotoSource::camera, "This device does not have a camera."); }
    void onAlbumButton() { askFor(platform::PhotoSource::library, "This device does not have a photo library."); }

    void askFor(platform::PhotoSource source, const std::string& apology) {
        platform::Services& services = engine().platform().services;
        if (!services.hasPhotoSource(source)) {
            // The popup stays open after the apology, so the other source can still be chosen.
            showAlert({.title = "Warning", .message = apology});
            return;
        }
        // The picker may answer after the overlay has gone. The token is tested before anything of
        // this scene is touched, so a late answer is dropped.
        services.pickPhoto(source, pOrder.imagename, Directory::temporary,
                           [this, waiting = lifetime().token()](bool completed) {
                               if (!waiting.expired()) onCameraCallback(completed);
                           });
    }

    void onCameraCallback(bool completed) const {
        // A pick that was not completed is passed over in silence, and the child may choose again.
        if (completed && pOrder.callback) pOrder.callback();
    }

    CameraParams pOrder;
    scenelayer pLayer;
};

// Registers the scene under the name that showCameraPopup asks for; the two must stay the same.
const SceneRegistration<camerapopup> registration(kName);

}  // namespace

void showCameraPopup(std::string imagename, std::function<void()> callback) {
    CameraParams params;
    params.imagename = std::move(imagename);
    params.callback = std::move(callback);
    scenes().showOverlay(kName, {.params = sceneParams(std::move(params))});
}

}  // namespace frostfin
