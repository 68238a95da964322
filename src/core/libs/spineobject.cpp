#include "core/libs/spineobject.h"

#include <filesystem>

#include "core/booksystem/soundmanager.h"

namespace frostfin {
namespace {

void playKeyedSound(const SpineEvent& event) {
    if (event.phase == SpineEvent::Phase::animationEvent && event.eventName == "playFX" && !event.eventText.empty())
        audio().play(loadCommonSound(event.eventText));
}

}  // namespace

Ref<SpineDisplayObject> newSpineObject(const Ref<Group>& parent, const SpineOptions& options) {
    using Path = std::filesystem::path;
    const std::string& file = options.skeletonFile;
    const auto data = loadSkeletonData(file, options.atlasFile.value_or(Path(file).replace_extension(".atlas")),
                                       options.imagesPath.value_or(Path(file).remove_filename()));
    if (!data) return {};

    const auto object = make<SpineDisplayObject>(parent, data);
    object->setPosition(options.position);
    if (options.skin) object->setSkin(*options.skin);
    object->onSpine(playKeyedSound);
    return object;
}

}  // namespace frostfin
