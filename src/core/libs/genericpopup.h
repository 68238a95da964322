// The overlay "scenes.genericpopup": a message with a yes button and, if wanted, a no button.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"

namespace frostfin {

inline constexpr char kGenericPopup[] = "scenes.genericpopup";

struct GenericPopupParams : SceneParams {
    std::optional<std::string> message;           // shown in capitals
    std::function<void(bool yes)> callback;       // runs before the popup hides
    std::optional<std::string> cancelbuttontext;  // only its presence counts: it shows the no button
    Sound audioHandler;                           // plays while the popup is open
};

inline void showGenericPopup(GenericPopupParams params) {
    scenes().showOverlay(kGenericPopup, {.params = sceneParams(std::move(params))});
}

}  // namespace frostfin
