// A particle-designer parameter set, and the life of one particle made from it.
// Times are seconds; as everywhere, y grows downwards and angles run clockwise.
#pragma once

#include "engine/base/random.h"
#include "engine/display/displayobject.h"

namespace frostfin {

class Json;

/// A value that differs from particle to particle by up to its variance, either way.
struct Varied {
    double mean = 0, variance = 0;

    double draw(Random& random) const { return mean + random.real(-variance, variance); }
};

struct EmitterSettings {
    enum class Mode { gravity, radial };
    struct Look {
        Varied red, green, blue, alpha, size, rotation;
    };

    /// Absent when it is no parameter set, or one that could never show a particle.
    static std::optional<EmitterSettings> read(const Json& parameters);

    Mode mode = Mode::gravity;
    std::size_t maxParticles = 0;
    double emissionRate = 0;
    std::optional<double> duration;
    bool leavesParticlesBehind = false;  // when the emitter moves
    std::optional<BlendMode> blendMode;
    Varied lifespan, angle;
    Look start, finish;

    Point gravity;
    Varied sourceX, sourceY, speed, radialAcceleration, tangentialAcceleration;

    Varied startRadius, finishRadius, rotatePerSecond;
};

class Particle {
public:
    struct Look {
        Color color;
        double size, rotation;
    };

    Particle(const EmitterSettings& settings, Random& random, const Transform& birthplace);

    void advance(const EmitterSettings& settings, double seconds);
    bool isAlive() const { return pAge < pLifespan; }
    Point position() const { return pPosition; }
    Look look() const;
    /// Where the emitter stood in its parent.
    const Transform& birthplace() const { return pBirthplace; }

private:
    Transform pBirthplace;
    double pAge = 0, pLifespan, pAngle;
    Look pStart, pFinish;
    Point pPosition, pVelocity;
    double pRadialAcceleration, pTangentialAcceleration;
    double pStartRadius, pFinishRadius, pRotatePerSecond;
};

}  // namespace frostfin
