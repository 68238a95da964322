#include "core/booksystem/sceneitems/games/perception/searchgame.h"

#include "core/booksystem/soundmanager.h"
#include "core/globals.h"

namespace frostfin::perception {

void searchgame::showPicture(const XmlNode& element) {
    discard(pBackgroundImage);
    pBackgroundImage = newPicture(element);
    pBackgroundImage->onTap([this](const Tap&) {
        playSound("snap");
        dispatch(Event("gameKO"));
        return true;
    });
    pGameFinished = false;
}

void searchgame::pointAt(Point place) {
    if (!pInstructions) return;
    pInstructions->setPosition(place);
    pInstructions->startAnimation();
}

void searchgame::checkResult() {
    if (pGameFinished) return;
    if (isAllFound()) return goodAnswer();
    playSound("gameok");
    dispatch(Event("gameOK"));
    gSoundManager->stopVoiceOff();
}

}  // namespace frostfin::perception
