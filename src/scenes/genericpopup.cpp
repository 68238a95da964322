/*
 * Asks a yes-or-no question over a dimmer, with its buttons and message laid out by an XML file.
 * Either button leads to answer, which passes the choice to the callback and then closes the
 * popup. The music is paused by create and resumed by hide, however the popup is closed.
 */
#include "core/libs/genericpopup.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/scenelayer.h"
#include "core/booksystem/soundmanager.h"
#include "engine/data/utf8.h"
#include "scenes/popups.h"

namespace frostfin {
namespace {

class genericpopup : public Scene {
public:
    void create() override {
        if (const auto* given = params<GenericPopupParams>()) pQuestion = *given;
        gSoundManager->stopVoiceOff();
        newDimmer(view(), 0.8);
        pLayer.buildFromFile("resource/popups/genericpopup.xml", "resource/popups/", view());

        // Without a text for cancelling there is nothing to choose, and the yes button stands
        // alone.
        if (!pQuestion.cancelbuttontext) centreYesButton();
        if (pQuestion.message) pLayer.item<simpletext>("message")->changeText(utf8::upper(*pQuestion.message));
        if (pQuestion.audioHandler) pChannel = audio().play(pQuestion.audioHandler);
        pLayer.item<elasticbutton>("yesbutton")->setCallback([this] { answer(true); });
        pLayer.item<elasticbutton>("nobutton")->setCallback([this] { answer(false); });
        gSoundManager->pauseMusic();
    }

    void hide(Phase) override {
        // The channel may have passed to another sound since, so it is stopped only while it still
        // plays the popup's own.
        if (pChannel && audio().soundOn(pChannel) == pQuestion.audioHandler) audio().stop(pChannel);
        gSoundManager->resumeMusic();
    }

private:
    void centreYesButton() {
        const Ref<Group> yes = pLayer.object("yesbutton"), no = pLayer.object("nobutton");
        no->isVisible = false;
        // Halfway between the two: with yes at 300 and no at 700, it moves to 500.
        yes->x = (yes->x + no->x) / 2;
    }

    // The callback may have opened another overlay, which must stay.
    void answer(bool yes) {
        if (pQuestion.callback) pQuestion.callback(yes);
        gSoundManager->stopVoiceOff();
        if (scenes().overlay() == this) scenes().hideOverlay();
    }

    GenericPopupParams pQuestion;
    scenelayer pLayer;
    int pChannel = 0;  // of the popup's sound
};

const SceneRegistration<genericpopup> registration(kGenericPopup);

}  // namespace
}  // namespace frostfin
