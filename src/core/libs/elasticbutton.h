// A picture button for screens built in code. Its action runs a second after the release, when it has sprung back.
#pragma once

#include "core/globals.h"
#include "engine/display/image.h"

namespace frostfin {

class ElasticButtonObject : public Image {
public:
    ElasticButtonObject(std::shared_ptr<Texture> texture, Size imageSize, Callback action);
    void init();

    void changeSoundFX(Sound sound) { pSound = std::move(sound); }

private:
    Callback pAction;
    Sound pSound = gSoundHandlers.tap;
};

/// Empty, and reported, when the file cannot be read.
Ref<ElasticButtonObject> newElasticButton(const Ref<Group>& parent, const std::string& file, std::optional<Size> size,
                                          Owner::Callback action, Directory directory = Directory::resource);

}  // namespace frostfin
