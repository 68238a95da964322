// The overlay with a button for each language. After a change, the screen beneath is built anew in that language.
#pragma once

#include "engine/scene/scene.h"

namespace frostfin {

/// For the chooser and the reload behind it.
struct LanguageParams : SceneParams {
    explicit LanguageParams(std::string target) : scene(std::move(target)) {}
    std::string scene;
};

/// `scene` is the screen to rebuild; by default the world map.
void showLanguageChooser(const std::optional<std::string>& scene = {});

}  // namespace frostfin
