// What the foldable text and the speech button share: two icons of which one shows, a recording, and a tap.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "engine/audio/audio.h"
#include "engine/display/image.h"

namespace frostfin {

class speakingitem : public sceneitemabstract {
public:
    Ref<Image> pIdleIcon, pActiveIcon;
    std::optional<std::string> pSpeech;  // the recording's file name, which is also its sound id

protected:
    /// Both start visible, the active one on top.
    void createIcons(std::string_view idleTag, std::string_view activeTag);
    void showActiveIcon(bool active);
    /// Whether its recording is the one on the voice channel.
    bool isSpeaking() const;
    /// `folder` has a subfolder a language.
    void loadSpeech(const XmlNode& element, const std::string& folder);
    /// `onSpeechEnd` runs when the recording ends or is cut off.
    void listenFor(Callback onTap, Callback onSpeechEnd);

private:
    Sound pSoundHandler;
};

}  // namespace frostfin
