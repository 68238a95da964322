// The way every scene change of the app is made, so that the back button knows where it leads.
#pragma once

#include "engine/scene/scene.h"

namespace frostfin {

/// The app's usual transition.
inline SceneOptions withFade(Millis time = 300ms, std::shared_ptr<const SceneParams> params = {}) {
    return {.effect = Effect::fade, .time = time, .params = std::move(params)};
}

/// Scenes that are only passed through stay out of the history.
void gotoSceneWithHistory(const std::string& name, SceneOptions options = {}, bool addToHistory = true);

/// Enters the object in the registry of skeletal objects built from XML, which the next scene change removes.
void removeAtSceneChange(const Ref<DisplayObject>& object);

}  // namespace frostfin
