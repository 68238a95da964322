/*
 * Swaps in the background picture, turns a tap on it into a miss, and in checkResult tells the
 * last find from the earlier ones.
 */
#include "core/booksystem/sceneitems/games/perception/searchgame.h"

#include "core/booksystem/soundmanager.h"
#include "core/globals.h"

namespace frostfin::perception {

void searchgame::showPicture(const XmlNode& element) {
    discard(pBackgroundImage);
    pBackgroundImage = newPicture(element);
    // A miss is a miss whenever it comes.
    onTap(pBackgroundImage,
          [this] {
              playSound("snap");
              dispatch(Event("gameKO"));
          },
          {.whileClosed = true});
}

void searchgame::pointAt(Point place) {
    if (!pInstructions) return;
    pInstructions->setPosition(place);
    pInstructions->startAnimation();
}

void searchgame::checkResult() {
    // The last find goes to goodAnswer alone and skips the sound, the event and the voice stop
    // below.
    if (isAllFound()) return goodAnswer();
    playSound("gameok");
    dispatch(Event("gameOK"));
    gSoundManager->stopVoiceOff();
}

}  // namespace frostfin::perception
