// The maker's splash: a jingle, and a logo that changes on its last note.
#include "core/booksystem/scenelayer.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/scenechange.h"
#include "scenes/openingscene.h"

namespace frostfin {
namespace {

constexpr Millis kLogoSwap = 1500ms, kSplashTime = 3500ms;

class qfxsplash : public OpeningScene {
    void build() override { pLayer.buildFromFile("resource/splash/qfxsplash.xml", kFolder); }

    void begin() override {
        audio().play(pJingle);
        // The swap needs the layer's two pictures, so it depends on the layer. The change of scene
        // below does not, and the app moves on even when the layer could not be built.
        if (pLayer.isBuilt()) after(kLogoSwap, [this] { swapLogo(); });
        after(kSplashTime, [] { gotoSceneWithHistory("scenes.licensesplash", withFade()); });
    }

    void swapLogo() {
        pLayer.object("dragon1")->isVisible = false;
        pLayer.object("dragon2")->isVisible = true;
        audio().play(gSoundHandlers.crowd);
    }

    // Both timers act for this screen, so whatever is still pending is dropped once it starts to
    // leave.
    void hide(Phase) override { cancelOwned(); }

    scenelayer pLayer{this};
    Sound pJingle = loadCommonSound("quillfox");
};

const SceneRegistration<qfxsplash> registration("scenes.qfxsplash");

}  // namespace
}  // namespace frostfin
