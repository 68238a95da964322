/*
 * Gives speaking items their two icons, their recording and the callbacks for a tap and for the
 * end of speech. A subclass first makes its group, then calls createIcons before it switches
 * between the icons.
 */
#include "core/booksystem/sceneitems/speakingitem.h"

#include "core/booksystem/soundmanager.h"
#include "core/libs/autosizedimage.h"

namespace frostfin {

void speakingitem::createIcons(std::string_view idleTag, std::string_view activeTag) {
    const auto createIcon = [this](const XmlNode& icon) {
        return newAutoSizedImage(pDisplayGroup, pResourcePath + icon.text(), icon.size(), {}, pBasePath);
    };
    pIdleIcon = createIcon(pItemXML.required(idleTag));
    pActiveIcon = createIcon(pItemXML.required(activeTag));
    // Checked once here, since showActiveIcon uses both without a test.
    if (!pIdleIcon || !pActiveIcon) throw XmlError("an icon cannot be read");
}

void speakingitem::showActiveIcon(bool active) {
    pIdleIcon->isVisible = !active;
    pActiveIcon->isVisible = active;
}

bool speakingitem::isSpeaking() const {
    // An item without a recording is never speaking, whatever is on the channel.
    return pSoundHandler && audio().soundOn(soundmanager::pVoiceOffChannel) == pSoundHandler;
}

void speakingitem::loadSpeech(const XmlNode& element, const std::string& folder) {
    pSpeech = element.text();
    pSoundHandler = gSoundManager->preload(*pSpeech, speechPath(folder, *pSpeech), pBasePath);
}

void speakingitem::listenFor(Callback onTap, Callback onSpeechEnd) {
    pDisplayGroup->onTap([onTap](const Tap&) {
        onTap();
        return true;
    });
    listen(gSoundManager->soundManager, [this, onSpeechEnd](const SoundManagerEvent& event) {
        // Events of other sounds are dropped. The handler is compared when the event arrives, so a
        // recording loaded after this call counts too.
        if (event.handler == pSoundHandler) onSpeechEnd();
    });
}

}  // namespace frostfin
