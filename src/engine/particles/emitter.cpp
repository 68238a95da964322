/*
 * Runs a particle effect as one display object: each frame update decides how many fixed steps are
 * due, step ages the particles, drops the dead and lets emit add new ones, and draw sends them all
 * to the painter as one batch of triangles. The state moves from emitting to stopped by a call, or
 * to spent when the duration runs out, and only a spent emitter removes itself. Pausing is kept
 * apart from the state, so that start can go on where it left off.
 */
#include "engine/particles/emitter.h"

#include "engine/data/json.h"
#include "engine/display/pace.h"
#include "engine/render/painter.h"
#include "engine/render/polygon.h"
#include "engine/render/texture.h"

namespace frostfin {
namespace {

constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
constexpr int kLargestSeed = 1 << 30;
constexpr auto kUnitSquare = polygon::cornersOf({0, 0, 1, 1});
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<std::uint16_t, 6> kSquareTriangles{0, 1, 2, 0, 2, 3};

/// `name` is for the report, and its folder is where a texture without one lies.
Ref<Emitter> makeEmitter(const Ref<Group>& parent, const Json& parameters, const std::string& name,
                         Directory directory) {
    const auto settings = EmitterSettings::read(parameters);
    auto picture = parameters["textureFileName"].text();
    if (!settings || !picture) {
        reportFault(Fault::Kind::corruptFile,
                    fmt::format("{} needs maxParticles, particleLifespan and textureFileName", name));
        return {};
    }
    // For "fx/fire.json" this puts "fx/" in front. A name without a slash adds nothing, because
    // rfind then gives npos, and npos + 1 is 0.
    if (picture->find('/') == std::string::npos) picture->insert(0, name.substr(0, name.rfind('/') + 1));
    auto texture = loadTexture(*picture, directory);
    return texture ? make<Emitter>(parent, *settings, std::move(texture)) : Ref<Emitter>();
}

}  // namespace

Emitter::Emitter(const EmitterSettings& settings, std::shared_ptr<Texture> texture)
    : pSettings(settings), pTexture(std::move(texture)), pRandom(rng().between(0, kLargestSeed)) {}

void Emitter::init() {
    pFrames.everyFrame([this] { update(); });
}

void Emitter::start() {
    // An emitter paused while emitting only resumes and keeps its elapsed time. In other cases the
    // duration begins anew.
    if (std::exchange(pIsPaused, false) && pState == State::emitting) return;
    // One whole particle is owed, so the first appears in the next step even at a low rate.
    if (pState != State::emitting) pOwed = 1;
    pState = State::emitting;
    pElapsed = 0;
}

void Emitter::stop() {
    if (pState == State::emitting) pState = State::stopped;
    // Unfreezes the particles in flight, which could not live out their time otherwise.
    pIsPaused = false;
}

void Emitter::pause() {
    pIsPaused = true;
}

bool Emitter::isEmitting() const {
    return pState == State::emitting && !pIsPaused && !isRemoved();
}

void Emitter::update() {
    if (pIsPaused) return;
    ++pFramesOwed;
    if (!isPacedFrame(stepsEvery)) return;
    // Catches up on the frames that were passed over, each as a step of its own. A step may remove
    // the emitter, which ends the loop.
    for (; pFramesOwed > 0 && !isRemoved(); --pFramesOwed) step();
    pFramesOwed = 0;
}

void Emitter::step() {
    // The old particles age before emit runs, since emit gives newborns their own share of the
    // frame.
    for (Particle& particle : pParticles) particle.advance(pSettings, kFrameSeconds);
    std::erase_if(pParticles, std::not_fn(&Particle::isAlive));

    if (pState == State::emitting) {
        // The last step covers only what is left of the duration. With a duration of 0 the
        // particle owed from the start is still born.
        emit(pSettings.duration ? std::min(kFrameSeconds, *pSettings.duration - pElapsed) : kFrameSeconds);
        pElapsed += kFrameSeconds;
        if (pSettings.duration && pElapsed >= *pSettings.duration) pState = State::spent;
    }
    if (pState == State::spent && pParticles.empty() && removesItself) removeSelf();
}

void Emitter::emit(double seconds) {
    // The count never passes maxParticles, which keeps this unsigned subtraction from wrapping.
    const double room = pSettings.maxParticles - pParticles.size();
    // Fractions carry over: at 0.4 a step, 0.4 and 0.8 bring nothing, then 1.2 brings one particle
    // and leaves 0.2. The cap at the free room keeps a full emitter from saving up a burst.
    for (pOwed = std::min(pOwed + pSettings.emissionRate * seconds, room); pOwed >= 1; --pOwed) {
        Particle particle(pSettings, pRandom, toParent());
        // Born at any moment of the frame, so that a stream does not come in clumps.
        particle.advance(pSettings, pRandom.real(0, seconds));
        if (particle.isAlive()) pParticles.push_back(particle);
    }
}

void Emitter::draw(Painter& painter) const {
    if (pParticles.empty()) return;
    const Transform fromParent = toParent().inverse();
    // A particle's size is its width: with a 64 by 32 texture, size 20 is drawn 20 wide and 10
    // high.
    const double aspect = pTexture->size().height / pTexture->size().width;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const Particle& particle : pParticles) {
        const auto [color, size, turn] = particle.look();
        Transform placed = Transform::of(particle.position(), turn, size, size * aspect);
        // Goes from the emitter's place at birth to the parent and back into its present place,
        // which cancels later moves: born at x = 10, with the emitter now at 30, a particle at 0
        // is drawn at -20.
        if (pSettings.leavesParticlesBehind) placed = fromParent * particle.birthplace() * placed;
        // The corners count from the vertices already there, so this must come before they are
        // added.
        for (const auto corner : kSquareTriangles) indices.push_back(vertices.size() + corner);
        // Subtracting a half centres the square, so it turns about its middle.
        for (const Point uv : kUnitSquare) vertices.push_back({placed(uv - Point{0.5, 0.5}), uv, color});
    }
    painter.triangles(pTexture, vertices, indices, pSettings.blendMode);
}

void Emitter::release() {
    pFrames.endLifetime();
    // With no particles draw returns early, and so never reaches the texture dropped next.
    pParticles = {};
    pTexture.reset();
}

Ref<Emitter> newEmitter(const Ref<Group>& parent, const std::string& file, Point position, Directory directory) {
    const auto parameters = loadTable(file, directory);
    const auto emitter = parameters ? makeEmitter(parent, *parameters, file, directory) : Ref<Emitter>();
    if (emitter) emitter->setPosition(position);
    return emitter;
}

Ref<Emitter> newEmitterFrom(const Ref<Group>& parent, const Json& parameters, Directory directory) {
    return makeEmitter(parent, parameters, "an emitter", directory);
}

}  // namespace frostfin
