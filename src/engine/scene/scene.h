// Scenes and the manager that changes between them, with one overlay at a time.
// A change runs: old hide "will"; new create and show "will"; the effect; old hide "did"; new show "did".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/displayobject.h"

namespace frostfin {

/// A scene that takes parameters declares a struct derived from this.
struct SceneParams {
    virtual ~SceneParams() = default;
};

enum class Effect { none, fade, crossFade, slideLeft, slideRight, slideUp, slideDown };

struct SceneOptions {
    Effect effect = Effect::none;
    Millis time = 500ms;  // a fade takes this long out and as long in
    std::shared_ptr<const SceneParams> params;
    bool isModal = false;  // overlays only: no input reaches the scene beneath
};

template <class Params>
std::shared_ptr<const SceneParams> sceneParams(Params params) {
    return std::make_shared<const Params>(std::move(params));
}

class Scene : public Owner {
public:
    enum class Phase { will, did };

    virtual void create() {}
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    /// Afterwards the view is removed and all that the scene owns is cancelled.
    virtual void destroy() {}

    const std::string& name() const;
    const Ref<Group>& view() const;
    /// Those of the latest entry. Null when there are none or they are of another type.
    template <class Params>
    const Params* params() const {
        return dynamic_cast<const Params*>(rawParams().get());
    }
    const std::shared_ptr<const SceneParams>& rawParams() const;
};

class SceneManager {
public:
    /// May be asked from any phase or callback, and is queued while a change is under way. It closes the overlay.
    /// An unknown name is reported and changes nothing.
    void gotoScene(const std::string& name, SceneOptions options = {});
    /// Replaces the overlay that is shown. Does nothing while the current scene is being left.
    void showOverlay(const std::string& name, SceneOptions options = {});
    /// Hides and destroys the overlay, if there is one.
    void hideOverlay(Effect effect = Effect::none, Millis time = 500ms);

    /// Destroys the scene, so that the next entry builds a new one. A scene on screen goes once it is hidden.
    void removeScene(const std::string& name);
    /// The same for every scene but the current one.
    void removeHidden();

    /// From its create on, the scene being entered is the current one.
    Scene* current() const;
    Scene* overlay() const;
    std::optional<std::string> currentName() const;
    std::optional<std::string> previousName() const;
    std::optional<std::string> overlayName() const;
    bool isChanging() const;
};

SceneManager& scenes();

using SceneFactory = std::shared_ptr<Scene> (*)();
void registerScene(const std::string& name, SceneFactory factory);
bool isSceneRegistered(const std::string& name);
std::vector<std::string> registeredScenes();

/// A scene's source file holds one of these at namespace scope.
template <class T>
struct SceneRegistration {
    explicit SceneRegistration(const std::string& name) {
        registerScene(name, []() -> std::shared_ptr<Scene> { return std::make_shared<T>(); });
    }
};

}  // namespace frostfin
