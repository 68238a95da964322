/*
 * Builds a picture button in two steps: newElasticButton loads the texture and makes the object,
 * whose init() hands press and release to pressAndSpring.
 */
#include "core/libs/elasticbutton.h"

#include "core/libs/pressandspring.h"
#include "engine/render/texture.h"

namespace frostfin {

ElasticButtonObject::ElasticButtonObject(std::shared_ptr<Texture> texture, Size imageSize, Callback action)
    : Image(std::move(texture), imageSize), pAction(std::move(action)) {}

// Moves the action out of pAction, so a second run would install an empty one. The sound is read
// at the release, so changeSoundFX still works afterwards.
void ElasticButtonObject::init() {
    pressAndSpring(self(), {.silent = true,
                            .onRelease = [this] { audio().play(pSound); },
                            .action = std::exchange(pAction, {}),
                            .delay = kSpringTime});
}

Ref<ElasticButtonObject> newElasticButton(const Ref<Group>& parent, const std::string& file, std::optional<Size> size,
                                          Owner::Callback action, Directory directory) {
    const auto texture = loadTexture(file, directory);
    if (!texture) return {};
    return make<ElasticButtonObject>(parent, texture, size.value_or(texture->size()), std::move(action));
}

}  // namespace frostfin
