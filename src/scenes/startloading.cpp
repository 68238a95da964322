// The picture that stays on view while the world map is built.
#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "core/libs/scenechange.h"
#include "scenes/openingscene.h"

namespace frostfin {
namespace {

constexpr double kTextRise = 250;

class startloading : public OpeningScene {
    void build() override {
        // The text is placed from the same centre as the picture and 250 above it, and is added
        // second so that it lies on top.
        const Point centre = screen().centre();
        newAutoSizedImage(view(), "resource/splash/loadingbg.jpg", kCanvas, centre);
        newText(view(), {.text = _->t("Loading..."),
                         .x = centre.x,
                         .y = centre.y - kTextRise,
                         .font = "Lobster1.4",
                         .fontSize = 90});
    }

    // Waiting for the end of the fade-in puts the picture fully on view before the next scene's
    // create() begins its work.
    void begin() override { gotoSceneWithHistory("scenes.mainmenu", withFade()); }
};

const SceneRegistration<startloading> registration("scenes.startloading");

}  // namespace
}  // namespace frostfin
