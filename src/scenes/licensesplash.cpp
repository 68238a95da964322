// The title screen: six animals on the ice, a play button that beats like a heart, and the language button.
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/emitter.h"
#include "core/booksystem/sceneitems/spineobject.h"
#include "core/libs/navigationbuttons/chooselanguage.h"
#include "core/libs/pressandspring.h"
#include "core/libs/scenechange.h"
#include "engine/display/pace.h"
#include "scenes/makerlinks.h"
#include "scenes/openingscene.h"
#include "scenes/parentalgate.h"

namespace frostfin {
namespace {

constexpr std::array kAnimals{"osopolar", "tigre", "jaguar", "panda", "gato", "pinguino"};
constexpr Millis kButtonDelay = 200ms;
constexpr double kUnseenScale = 0.001, kBeatScale = 0.95;
// The animals' breathing, the snow and the button's beat are shown at a quarter of the frame rate, all in the same
// frames, so that three frames in four are not drawn at all.
constexpr int kIdlePace = 4;  // frames

class licensesplash : public OpeningScene {
    void build() override {
        pLayer.buildFromFile("resource/splash/licensesplash/licensesplash.xml", kFolder);
        if (!pLayer.isBuilt()) return;

        pPlayButton = pLayer.object("playbutton");
        pPlayButton->setScale(kUnseenScale);
        pPlayButton->isVisible = false;
        pBeat = make<Group>(pLayer.getDisplayGroup());
        pBeat->isVisible = false;
        pBeat->setScale(kUnseenScale);
        everyFrame([this] { showBeat(); });
        onPress("playbutton", [] { gotoSceneWithHistory("scenes.startloading", withFade()); });
        onPress("languagebutton", [this] { showLanguageChooser(name()); });
        setUpPrivacyLink();
        for (const char* id : kAnimals) {
            const Ref<Skeleton> animal = pLayer.item<spineobject>(id)->skeleton();
            animal->setAnimation(0, "idle", true);
            animal->posesEvery = kIdlePace;
        }
        if (const Ref<Emitter> snow = pLayer.item<emitter>("snow")->pEmitter) snow->stepsEvery = kIdlePace;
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
        cancelTweens(pBeat);
        pPlayButton->isVisible = true;
        springBack(pBeat, 1000ms, 1, [this] { buttonAnimation1(); });
    }

    /// The beat is tweened on a stand-in that is not drawn. A press squashes the button itself, which from then on
    /// is left to the press.
    void showBeat() {
        if (pIsLeftToPress || !isPacedFrame(kIdlePace)) return;
        if (pPlayButton->xScale != pShownScale || pPlayButton->yScale != pShownScale) {
            pIsLeftToPress = true;
            return;
        }
        pShownScale = pBeat->xScale;
        pPlayButton->setScale(pShownScale);
    }

    void buttonAnimation1() {
        tween(pBeat,
              {.scale = kBeatScale, .time = 200ms, .delay = 500ms, .easing = easing::outQuad, .onComplete = [this] {
                   buttonAnimation2();
               }});
    }

    void buttonAnimation2() {
        springBack(pBeat, 1500ms, 1, [this] { buttonAnimation1(); });
    }

    scenelayer pLayer{this};
    std::unique_ptr<parentalgate> pGate;
    Ref<Group> pPlayButton, pBeat;
    double pShownScale = kUnseenScale;
    bool pIsLeftToPress = false;
};

const SceneRegistration<licensesplash> registration("scenes.licensesplash");

}  // namespace
}  // namespace frostfin
