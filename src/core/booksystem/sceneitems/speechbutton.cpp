#include "core/booksystem/sceneitems/speechbutton.h"

#include "core/booksystem/soundmanager.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

const ItemRegistration<speechbutton> registration("speechbutton");

// Late enough for the end of the voice that it interrupted, perhaps its own, to have been announced.
constexpr Millis kIconDelay = 100ms;

std::string folderOf(const XmlNode& speech, Directory directory) {
    const auto own = speech.attribute("custompath");
    return own && files().exists(speechPath(*own, speech.text()), directory) ? *own : "books/common/speech/";
}

}  // namespace

Ref<Group> speechbutton::build(const ItemSource& source) {
    baseClassBuild(source);
    createIcons("pausedicon", "playingicon");
    // Quiet until its voice is really heard, so that the first frame does not show the other icon.
    showActiveIcon(false);
    if (const auto speech = pItemXML.child("speech")) loadSpeech(*speech, folderOf(*speech, pBasePath));
    listenFor([this] { play(); }, [this] { showActiveIcon(false); });
    play();
    return pDisplayGroup;
}

void speechbutton::play() {
    if (!pSpeech) return;
    gSoundManager->playVoiceOff(*pSpeech, true);
    pTimer.cancel();
    pTimer = after(kIconDelay, [this] { showActiveIcon(isSpeaking()); });
}

}  // namespace frostfin
