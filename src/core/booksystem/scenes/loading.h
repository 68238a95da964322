// The empty scene that stands between any two book scenes, so that the one being left is gone before the next is built.
#pragma once

#include "core/libs/xmlparser.h"
#include "engine/scene/scene.h"

namespace frostfin {

struct BookSceneParams : SceneParams {
    BookSceneParams(XmlNode scene, std::string effectName = {}, bool notEdition = false)
        : sceneXML(std::move(scene)), effect(std::move(effectName)), forceNotEdition(notEdition) {}

    XmlNode sceneXML;
    std::string effect;
    bool forceNotEdition;
};

/// Builds the scene of that kind ("loading", "bookscene") anew and fades to it, unknown to the back button.
void enterBookScene(const std::string& kind, BookSceneParams params);

}  // namespace frostfin
