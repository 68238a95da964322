// The title screen: six animals on the ice, a play button that beats like a heart, and the language button.
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/spineobject.h"
#include "core/libs/navigationbuttons/chooselanguage.h"
#include "core/libs/pressandspring.h"
#include "core/libs/scenechange.h"
#include "scenes/makerlinks.h"
#include "scenes/openingscene.h"
#include "scenes/parentalgate.h"

namespace frostfin {
namespace {

constexpr std::array kAnimals{"osopolar", "tigre", "jaguar", "panda", "gato", "pinguino"};
constexpr Millis kButtonDelay = 200ms;
constexpr double kUnseenScale = 0.001, kBeatScale = 0.95;

class licensesplash : public OpeningScene {
    void build() override {
        pLayer.buildFromFile("resource/splash/licensesplash/licensesplash.xml", kFolder);
        if (!pLayer.isBuilt()) return;

        pPlayButton = pLayer.object("playbutton");
        pPlayButton->setScale(kUnseenScale);
        pPlayButton->isVisible = false;
        onPress("playbutton", [] { gotoSceneWithHistory("scenes.startloading", withFade()); });
        onPress("languagebutton", [this] { showLanguageChooser(name()); });
        setUpPrivacyLink();
        for (const char* id : kAnimals) pLayer.item<spineobject>(id)->skeleton()->setAnimation(0, "idle", true);
        playMainMusic("splashtheme", 1);
    }

    void begin() override {
        if (pPlayButton) after(kButtonDelay, [this] { activateButton(); });
    }

    void destroy() override { cancelAllTweens(); }

    void onPress(const std::string& id, Callback action) {
        pLayer.item<elasticbutton>(id)->setCallback(std::move(action));
    }

    void setUpPrivacyLink() {
        pGate = parentalgate::makeIn(pLayer.getDisplayGroup());
        pLayer.object("privacypolicy")->isVisible = pGate && !gConfig->isOEM();
        onPress("privacypolicy", [this] { pGate->show([] { openInBrowser(kPrivacyPolicy); }); });
    }

    void activateButton() {
        if (pPlayButton->isVisible) return;
        cancelTweens(pPlayButton);
        pPlayButton->isVisible = true;
        springBack(pPlayButton, 1000ms, 1, [this] { buttonAnimation1(); });
    }

    void buttonAnimation1() {
        tween(pPlayButton,
              {.scale = kBeatScale, .time = 200ms, .delay = 500ms, .easing = easing::outQuad, .onComplete = [this] {
                   buttonAnimation2();
               }});
    }

    void buttonAnimation2() {
        springBack(pPlayButton, 1500ms, 1, [this] { buttonAnimation1(); });
    }

    scenelayer pLayer{this};
    std::unique_ptr<parentalgate> pGate;
    Ref<Group> pPlayButton;
};

const SceneRegistration<licensesplash> registration("scenes.licensesplash");

}  // namespace
}  // namespace frostfin
