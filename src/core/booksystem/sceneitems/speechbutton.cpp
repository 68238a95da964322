#include "core/booksystem/sceneitems/speechbutton.h"

#include "core/booksystem/soundmanager.h"

namespace frostfin {
namespace {

const ItemRegistration<speechbutton> registration("speechbutton");

// Late enough for the end of the voice that it interrupted, perhaps its own, to have been announced.
constexpr Millis kIconDelay = 100ms;

}  // namespace

Ref<Group> speechbutton::build(const ItemSource& source) {
    baseClassBuild(source);
    createIcons("pausedicon", "playingicon");
    if (const auto speech = pItemXML.child("speech"))
        loadSpeech(*speech, speech->attribute("custompath").value_or("books/common/speech/"));
    listenFor([this] { play(); }, [this] { showActiveIcon(false); });
    play();
    return pDisplayGroup;
}

void speechbutton::play() {
    if (!pSpeech) return;
    gSoundManager->playVoiceOff(*pSpeech, true);
    pTimer.cancel();
    pTimer = after(kIconDelay, [this] { showActiveIcon(true); });
}

}  // namespace frostfin
