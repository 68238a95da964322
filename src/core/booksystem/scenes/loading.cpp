/*
 * Passes through an empty scene on the way to a book scene: once it is fully shown, it reads the
 * wanted kind from the element's type and enters that scene, or reports a fault if it cannot.
 */
#include "core/booksystem/scenes/loading.h"

#include "core/libs/scenechange.h"

namespace frostfin {
namespace {

constexpr Millis kFadeTime = 200ms;

std::string sceneNameOf(const std::string& kind) {
    return "core.booksystem.scenes." + kind;
}

class loading : public Scene {
public:
    void show(Phase phase) override {
        if (phase == Phase::will)
            scenes().removeHidden();
        else
            after(1ms, [this] { loadScene(); });
    }

    // A change that was asked for meanwhile, such as a step back, has the last word.
    void hide(Phase) override { cancelOwned(); }

private:
    void loadScene() {
        const auto* wanted = params<BookSceneParams>();
        if (!wanted) return;
        const std::string kind = wanted->sceneXML.attribute("type").value_or("");
        // The second test keeps an element of type "loading" from making this scene enter itself
        // without end.
        if (isSceneRegistered(sceneNameOf(kind)) && sceneNameOf(kind) != name())
            enterBookScene(kind, {wanted->sceneXML});
        else
            reportFault(Fault::Kind::badContent, fmt::format("Unknown kind of scene: \"{}\"", kind));
    }
};

const SceneRegistration<loading> registration(sceneNameOf("loading"));

}  // namespace

void enterBookScene(const std::string& kind, BookSceneParams params) {
    // Removed first so that the change below builds the scene anew, even when one of the same kind
    // was left before.
    scenes().removeScene(sceneNameOf(kind));
    gotoSceneWithHistory(sceneNameOf(kind), withFade(kFadeTime, sceneParams(std::move(params))), false);
}

}  // namespace frostfin
