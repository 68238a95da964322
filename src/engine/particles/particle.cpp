/*
 * Reads a parameter set into EmitterSettings and plays out single particles from it. A Particle
 * draws all its random values once, in its constructor, and from then on advance and look depend
 * only on those values, its age and the settings. In radial mode the position follows directly
 * from the age; in gravity mode it is built up step by step from velocity and acceleration.
 * Callers must drop a particle once isAlive is false, before they ask for its look.
 */
#include "engine/particles/particle.h"

#include "engine/data/json.h"

namespace frostfin {
namespace {

// At four vertices each this makes 16000, well within the 16-bit indices the emitter draws with.
constexpr double kMostParticles = 4000;
// OpenGL's own numbers for these blend factors, which parameter sets store as they are.
constexpr int kGlOne = 1, kGlOneMinusSourceColor = 769, kGlDestinationColor = 774;

// Looks up values by key and fills in the gaps. It holds a reference, so the Json must outlive it.
class Parameters {
public:
    explicit Parameters(const Json& json) : pJson(json) {}

    double number(const std::string& key, double usual = 0) const { return pJson[key].number().value_or(usual); }
    Varied varied(const std::string& key) const { return {number(key), number(key + "Variance")}; }
    // The variance key shortens the word: "radialAcceleration" goes with "radialAccelVariance".
    Varied acceleration(const std::string& kind) const {
        return {number(kind + "Acceleration"), number(kind + "AccelVariance")};
    }

    EmitterSettings::Look look(const std::string& moment, const std::string& rotationKey) const {
        // Builds keys such as "startColorRed" and "startColorVarianceRed". A missing colour counts
        // as 1, so a set without colours gives opaque white.
        const auto channel = [&](const char* name) {
            return Varied{number(moment + "Color" + name, 1), number(moment + "ColorVariance" + name)};
        };
        return {
            channel("Red"),     channel("Green"), channel("Blue"), channel("Alpha"), varied(moment + "ParticleSize"),
            varied(rotationKey)};
    }

    std::optional<BlendMode> blendMode() const {
        // The destination factor decides first; the source factor counts only when the destination
        // is neither of these two.
        if (number("blendFuncDestination") == kGlOne) return BlendMode::add;
        if (number("blendFuncDestination") == kGlOneMinusSourceColor) return BlendMode::screen;
        if (number("blendFuncSource") == kGlDestinationColor) return BlendMode::multiply;
        return {};
    }

private:
    const Json& pJson;
};

Particle::Look drawLook(const EmitterSettings::Look& look, Random& random) {
    // The variance may carry a value out of range: 0.9 with variance 0.3 can draw 1.2, which
    // becomes 1.
    const auto channel = [&](const Varied& value) { return std::clamp(value.draw(random), 0.0, 1.0); };
    return {{channel(look.red), channel(look.green), channel(look.blue), channel(look.alpha)},
            std::max(look.size.draw(random), 0.0),
            look.rotation.draw(random)};
}

}  // namespace

std::optional<EmitterSettings> EmitterSettings::read(const Json& parameters) {
    const Parameters given(parameters);
    const double count = std::min(given.number("maxParticles"), kMostParticles);
    const Varied lifespan = given.varied("particleLifespan");
    // With a mean of 0 and a variance of 2 some particles still live, for up to 2 seconds, so the
    // variance stands in for the mean.
    const double usualLifespan = lifespan.mean > 0 ? lifespan.mean : lifespan.variance;
    // Written as a negation so that a NaN is refused too. A count below 1 would become 0 in the
    // cast below.
    if (!(count >= 1 && usualLifespan > 0)) return {};

    // A missing duration reads as -1, and a negative one means that the emitter never runs out.
    const double duration = given.number("duration", -1);
    // Without a rate, the usual lifespan gives one that just keeps the emitter full: 100 particles
    // that live 2 seconds need 50 a second. Radial particles start at maxRadius and end at
    // minRadius.
    return EmitterSettings{
        .mode = given.number("emitterType") == 1 ? Mode::radial : Mode::gravity,
        .maxParticles = static_cast<std::size_t>(count),
        .emissionRate = given.number("emissionRate", count / usualLifespan),
        .duration = duration < 0 ? std::nullopt : std::optional(duration),
        .leavesParticlesBehind = parameters["absolutePosition"].boolean().value_or(false),
        .blendMode = given.blendMode(),
        .lifespan = lifespan,
        .angle = given.varied("angle"),
        .start = given.look("start", "rotationStart"),
        .finish = given.look("finish", "rotationEnd"),
        .gravity = {given.number("gravityx"), given.number("gravityy")},
        .sourceX = {0, given.number("sourcePositionVariancex")},
        .sourceY = {0, given.number("sourcePositionVariancey")},
        .speed = given.varied("speed"),
        .radialAcceleration = given.acceleration("radial"),
        .tangentialAcceleration = given.acceleration("tangential"),
        .startRadius = given.varied("maxRadius"),
        .finishRadius = given.varied("minRadius"),
        .rotatePerSecond = given.varied("rotatePerSecond"),
    };
}

// Members are set in the order of their declaration, and pVelocity needs pAngle before it. The
// same order fixes which random number each value gets, so moving a member changes the effect that
// a seed yields.
Particle::Particle(const EmitterSettings& settings, Random& random, const Transform& birthplace)
    : pBirthplace(birthplace),
      pLifespan(settings.lifespan.draw(random)),
      pAngle(settings.angle.draw(random)),
      pStart(drawLook(settings.start, random)),
      pFinish(drawLook(settings.finish, random)),
      pPosition{settings.sourceX.draw(random), settings.sourceY.draw(random)},
      pVelocity(polar(settings.speed.draw(random), pAngle)),
      pRadialAcceleration(settings.radialAcceleration.draw(random)),
      pTangentialAcceleration(settings.tangentialAcceleration.draw(random)),
      pStartRadius(settings.startRadius.draw(random)),
      pFinishRadius(settings.finishRadius.draw(random)),
      pRotatePerSecond(settings.rotatePerSecond.draw(random)) {}

void Particle::advance(const EmitterSettings& settings, double seconds) {
    pAge += seconds;
    // Past this line the lifespan is above the age and so above 0, which the division below needs.
    if (!isAlive()) return;
    if (settings.mode == EmitterSettings::Mode::radial) {
        // From radius 100 to 0 over 2 seconds, a particle aged 0.5 stands at 75.
        pPosition = polar(std::lerp(pStartRadius, pFinishRadius, pAge / pLifespan), pAngle + pRotatePerSecond * pAge);
        return;
    }
    // Outwards is away from the emitter's origin, and sideways is a quarter turn clockwise from
    // it: (1, 0) gives (0, 1), which points down.
    const Point outwards = pPosition.normalized(), sideways{-outwards.y, outwards.x};
    pVelocity =
        pVelocity + (settings.gravity + outwards * pRadialAcceleration + sideways * pTangentialAcceleration) * seconds;
    // Uses the velocity just updated: from rest, an acceleration of 100 over 0.1 seconds gives a
    // speed of 10 and a move of 1.
    pPosition = pPosition + pVelocity * seconds;
}

Particle::Look Particle::look() const {
    const double progress = pAge / pLifespan;
    return {pStart.color.mixedWith(pFinish.color, progress), std::lerp(pStart.size, pFinish.size, progress),
            std::lerp(pStart.rotation, pFinish.rotation, progress)};
}

}  // namespace frostfin
