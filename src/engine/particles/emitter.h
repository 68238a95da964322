// Particle emitters, made from particle-designer parameter sets. Particles have no bounds and are never hit.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

class Json;

class Emitter : public DisplayObject {
public:
    /// One with a finite duration removes itself after its last particle, unless it is to be started again.
    bool removesItself = true;

    void start();
    /// Emits no more; the particles in flight live on.
    void stop();
    void pause();
    bool isEmitting() const;

    std::optional<Rect> localBounds() const override { return {}; }
    void draw(Painter& painter) const override;
};

/// It starts at once. A texture named without a folder lies beside the file. Empty, and reported, when unreadable.
Ref<Emitter> newEmitter(const Ref<Group>& parent, const std::string& file, Point position = {},
                        Directory directory = Directory::resource);
/// `textureFileName` is a path in the directory.
Ref<Emitter> newEmitterFrom(const Ref<Group>& parent, const Json& parameters,
                            Directory directory = Directory::resource);

}  // namespace frostfin
