// Particle emitters, made from particle-designer parameter sets. Particles have no bounds and are never hit.
#pragma once

#include "engine/display/displayobject.h"
#include "engine/particles/particle.h"

namespace frostfin {

class Emitter : public DisplayObject {
public:
    Emitter(const EmitterSettings& settings, std::shared_ptr<Texture> texture);
    void init();

    /// One with a finite duration removes itself after its last particle, unless it is to be started again.
    bool removesItself = true;

    /// Emits for its whole duration anew, or goes on where it was paused.
    void start();
    /// Emits no more; the particles in flight live on.
    void stop();
    /// Freezes the particles too.
    void pause();
    bool isEmitting() const;

    /// Frames between the steps that are shown, for idle motion that needs few. The particles keep their time.
    int stepsEvery = 1;

    std::optional<Rect> localBounds() const override { return {}; }
    void draw(Painter& painter) const override;

protected:
    void release() override;

private:
    enum class State { emitting, stopped, spent };

    void update();
    void step();
    void emit(double seconds);

    EmitterSettings pSettings;
    std::shared_ptr<Texture> pTexture;
    Random pRandom;  // of its own, so that an effect's size never changes a game's draws
    std::vector<Particle> pParticles;
    State pState = State::emitting;
    bool pIsPaused = false;
    double pElapsed = 0;
    double pOwed = 1;     // particles due but not yet born
    int pFramesOwed = 0;  // not yet stepped
    Owner pFrames;
};

/// It starts at once. A texture named without a folder lies beside the file. Empty, and reported, when unreadable.
Ref<Emitter> newEmitter(const Ref<Group>& parent, const std::string& file, Point position = {},
                        Directory directory = Directory::resource);
/// `textureFileName` is a path in the directory.
Ref<Emitter> newEmitterFrom(const Ref<Group>& parent, const Json& parameters,
                            Directory directory = Directory::resource);

}  // namespace frostfin
