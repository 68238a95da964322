// Scenes and the manager that changes between them, with one overlay at a time.
// A change runs: old hide "will"; new create and show "will"; the effect; old hide "did"; new show "did".
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/displayobject.h"
#include "engine/scene/transition.h"

namespace frostfin {

/// A scene that takes parameters declares a struct derived from this.
struct SceneParams {
    virtual ~SceneParams() = default;
};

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

    ~Scene() override { pView->removeSelf(); }

    virtual void create() {}
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    /// Afterwards the view is removed and all that the scene owns is cancelled.
    virtual void destroy() {}

    const std::string& name() const { return pName; }
    const Ref<Group>& view() const { return pView; }
    /// Those of the latest entry. Null when there are none or they are of another type.
    template <class Params>
    const Params* params() const {
        return dynamic_cast<const Params*>(rawParams().get());
    }
    const std::shared_ptr<const SceneParams>& rawParams() const { return pParams; }

private:
    friend class SceneManager;

    std::string pName;
    Ref<Group> pView = newGroup();
    std::shared_ptr<const SceneParams> pParams;
};

class SceneManager {
public:
    SceneManager();

    /// May be asked from any phase or callback, and is queued while a change is under way. It closes the overlay.
    /// Otherwise it runs at once up to the effect; the "did" phases, and so the old scene's end, never come
    /// within the call. Going to the current scene builds it anew. An unknown name is reported and changes nothing.
    void gotoScene(const std::string& name, SceneOptions options = {});
    /// Replaces the overlay that is shown. Does nothing while a scene is being left, unless a phase of the
    /// scene being entered asks: that overlay opens after its show "did".
    void showOverlay(const std::string& name, SceneOptions options = {});
    /// Hides and destroys the overlay, if there is one.
    void hideOverlay(Effect effect = Effect::none, Millis time = 500ms);

    /// Destroys the scene, so that the next entry builds a new one. A scene on screen goes once it is hidden.
    void removeScene(const std::string& name);
    /// The same for every scene but the current one.
    void removeHidden();
    /// Destroys the overlay and every scene, for good. The app calls it while the services they use still exist.
    void shutDown();

    /// From its create on, the scene being entered is the current one.
    Scene* current() const { return pCurrent.get(); }
    Scene* overlay() const { return pOverlay.get(); }
    /// The scene of this name, current or hidden, unless it was removed.
    Scene* find(const std::string& name) const;
    std::optional<std::string> currentName() const;
    std::optional<std::string> previousName() const { return pPreviousName; }
    std::optional<std::string> overlayName() const;
    bool isChanging() const { return pChange || !pWaitingChanges.empty(); }

    /// For the engine: moves the effects on by a frame.
    void step();

private:
    using Held = std::shared_ptr<Scene>;
    using Request = std::function<void()>;

    struct Change {
        Held from, to;
        Transition transition;
    };

    void runRequests();
    void exclusively(const Request& work);
    bool isLeaving() const { return !pWaitingChanges.empty() || (pChange && !pIsEntering); }
    bool isKept(const Held& scene) const { return find(scene->name()) == scene.get(); }

    void beginChange(const std::string& name, const SceneOptions& options);
    void endChange();
    void openOverlay(const std::string& name, const SceneOptions& options);
    void closeOverlay(Effect effect = Effect::none, Millis time = {});
    void beginOverlayChange(Held from, Held to, Effect effect, Millis time);
    void endOverlayChange();

    Held build(const std::string& name);
    void beginShowing(Scene& scene, const SceneOptions& options, bool isNew);
    void endShowing(Scene& scene);
    void destroy(const Held& scene);

    Ref<Group> pRoot, pSceneLayer;
    Ref<DisplayObject> pCurtain, pModalShield;
    std::map<std::string, Held> pKept;  // what the next entry of each name shows again
    Held pCurrent, pOverlay;
    std::optional<std::string> pPreviousName;
    std::optional<Change> pChange, pOverlayChange;
    std::deque<Request> pWaitingChanges, pWaitingOverlays;
    bool pIsBusy = false;  // a phase is running, so requests wait
    bool pIsEntering = false;
};

SceneManager& scenes();

using SceneFactory = std::shared_ptr<Scene> (*)();
/// Returns the factory that it replaces. A null one takes the name out again.
SceneFactory registerScene(const std::string& name, SceneFactory factory);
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
