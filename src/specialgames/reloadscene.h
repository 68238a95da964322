// An empty scene through which a special game passes to start again:
// the game that was left is discarded here, so that its next entry builds it anew.
#pragma once

#include "engine/scene/scene.h"

namespace frostfin {

class reloadscene : public Scene {
public:
    static constexpr char kName[] = "specialgames.reloadscene";

    struct Params : SceneParams {
        explicit Params(std::string next) : scene(std::move(next)) {}
        std::string scene;
    };

    void show(Phase phase) override;
};

}  // namespace frostfin
