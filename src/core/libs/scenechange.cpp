#include "core/libs/scenechange.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/backbutton.h"

namespace frostfin {
namespace {

struct SkeletonRegistry {
    std::vector<Ref<DisplayObject>> objects;
};

}  // namespace

void gotoSceneWithHistory(const std::string& name, SceneOptions options, bool addToHistory) {
    resetDisplayObjectsTable(appState<SkeletonRegistry>().objects);
    // Recorded first, because the scene may ask for the next one while it is being entered.
    if (gBackButton && addToHistory && isSceneRegistered(name)) gBackButton->addHistory(name, options);
    scenes().gotoScene(name, std::move(options));
    if (gBackButton) gBackButton->pDisplayGroup->toFront();
}

void removeAtSceneChange(const Ref<DisplayObject>& object) {
    auto& objects = appState<SkeletonRegistry>().objects;
    std::erase_if(objects, [](const auto& registered) { return registered->isRemoved(); });
    objects.push_back(object);
}

}  // namespace frostfin
