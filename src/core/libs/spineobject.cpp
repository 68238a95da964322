/*
 * Builds a skeleton from its data, atlas and images, then places and skins it and attaches the
 * listener for its keyed sounds. Making an object and reading ahead resolve their paths through
 * the same two helpers, so both ask for the same files.
 */
#include "core/libs/spineobject.h"

#include <filesystem>

#include "core/booksystem/soundmanager.h"

namespace frostfin {
namespace {

// A "playFX" event without text names no sound and is passed over.
void playKeyedSound(const SpineEvent& event) {
    if (event.phase == SpineEvent::Phase::animationEvent && event.eventName == "playFX" && !event.eventText.empty())
        audio().play(loadCommonSound(event.eventText));
}

// By default "a/b/koala.json" gives "a/b/koala.atlas".
std::string atlasOf(const SpineOptions& options) {
    return options.atlasFile.value_or(std::filesystem::path(options.skeletonFile).replace_extension(".atlas"));
}

// The default keeps its trailing slash: "a/b/koala.json" gives "a/b/".
std::string imagesOf(const SpineOptions& options) {
    return options.imagesPath.value_or(std::filesystem::path(options.skeletonFile).remove_filename());
}

}  // namespace

Ref<SpineDisplayObject> newSpineObject(const Ref<Group>& parent, const SpineOptions& options) {
    const auto data = loadSkeletonData(options.skeletonFile, atlasOf(options), imagesOf(options));
    if (!data) return {};

    const auto object = make<SpineDisplayObject>(parent, data);
    object->setPosition(options.position);
    if (options.skin) object->setSkin(*options.skin);
    object->onSpine(playKeyedSound);
    return object;
}

std::unique_ptr<SkeletonReading> readSpineAhead(const SpineOptions& options) {
    return std::make_unique<SkeletonReading>(options.skeletonFile, atlasOf(options), imagesOf(options));
}

}  // namespace frostfin
