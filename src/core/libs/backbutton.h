// The button in the top-right corner, and the short history of scenes behind it.
#pragma once

#include <deque>

#include "core/globals.h"
#include "engine/display/image.h"
#include "engine/scene/scene.h"

namespace frostfin {

class backbutton {
public:
    struct Entry {
        std::optional<std::string> scene;
        SceneOptions params;
    };

    explicit backbutton(Point position);
    ~backbutton() { destroy(); }

    /// Closes the popup or, without one, returns to the scene before this one.
    void doAction();
    void addHistory(const std::string& scene, const SceneOptions& options);
    void destroy();

    /// Screens show and hide the button through this.
    Ref<Group> pDisplayGroup;
    /// Newest first. It starts with one entry without a scene, which leads nowhere.
    std::deque<Entry> pHistory{Entry{}};
};

}  // namespace frostfin
