/*
 * Plays sequences of sheet frames and tells listeners of each change. The constructor fits the
 * sequences to their sheets, so later code can index frames unchecked. While playing, tick gathers
 * frame time and calls advance for each frame that is due; advance moves the step and names the
 * event to send. What is shown follows from the step alone, through frame.
 */
#include "engine/display/sprite.h"

#include "engine/display/imagesheet.h"
#include "engine/render/painter.h"
#include "engine/render/polygon.h"

namespace frostfin {
namespace {

constexpr Millis kShortestFrame = 1ms;
// Summed frame times can fall a hair short of a frame's duration, which would show it one tick too
// long.
constexpr Millis kRounding = 0.001ms;

void fitToSheet(SpriteSequence& sequence) {
    const int available = sequence.sheet ? static_cast<int>(sequence.sheet->frames.size()) : 1;
    // On a sheet of 8 frames, start 6 with count 5 becomes start 6 with count 3.
    const int start = std::clamp(sequence.start, 1, available);
    const int count = std::clamp(sequence.count, 1, available - start + 1);
    if (sequence.sheet && (start != sequence.start || count != sequence.count))
        reportFault(Fault::Kind::badContent, fmt::format("the sequence {} leaves its sheet", sequence.name));
    sequence.start = start;
    sequence.count = count;
}

int stepsInPass(const SpriteSequence& sequence) {
    // Four bouncing frames run 1 2 3 4 3 2, six steps, as the ends are not repeated. A single
    // frame would give 0, hence the floor of 1.
    return sequence.bounces ? std::max(1, 2 * sequence.count - 2) : sequence.count;
}

Millis timeOfFrame(const SpriteSequence& sequence) {
    return sequence.time > 0ms ? std::max(sequence.time / sequence.count, kShortestFrame) : kFrameTime;
}

const ImageSheet::Frame& frameOf(const SpriteSequence& sequence, int frame) {
    return sequence.sheet->frames[(sequence.start - 1) + (frame - 1)];
}

}  // namespace

Sprite::Sprite(std::vector<SpriteSequence> sequences) : pSequences(std::move(sequences)) {
    // current() indexes the list unchecked, so there must be one entry.
    if (pSequences.empty()) pSequences.emplace_back();
    std::ranges::for_each(pSequences, fitToSheet);
}

void Sprite::setSequence(const std::string& name) {
    const auto found = std::ranges::find(pSequences, name, &SpriteSequence::name);
    if (found != pSequences.end())
        pCurrent = found - pSequences.begin();
    else
        reportFault(Fault::Kind::missingAnimation, fmt::format("the sprite has no sequence {}", name));
    // An unknown name keeps the current sequence but still stops and rewinds it.
    pause();
    rewind();
}

void Sprite::rewind() {
    pStep = pPasses = 0;
    pBegun = pEnded = false;
    pShownFor = {};
}

void Sprite::setFrame(int frame) {
    pStep = std::clamp(frame, 1, current().count) - 1;
    pEnded = false;
    pShownFor = {};
}

int Sprite::frame() const {
    // On the way back the step is mirrored: with 4 frames, step 4 of 6 gives 1 + 6 - 4 = frame 3.
    return 1 + (pStep < current().count ? pStep : stepsInPass(current()) - pStep);
}

void Sprite::play() {
    if (isPlaying()) return;
    if (pEnded) rewind();
    pTicker = everyFrame([this] { tick(); });
}

void Sprite::pause() {
    pTicker.cancel();
}

Handle Sprite::onSprite(std::function<void(const SpriteEvent&)> listener) {
    return addEventListener("sprite", [listener = std::move(listener)](const Event& event) {
        if (const auto* spriteEvent = dynamic_cast<const SpriteEvent*>(&event)) listener(*spriteEvent);
    });
}

void Sprite::tick() {
    const Handle thisRun = pTicker;  // a listener may pause, switch or remove the sprite
    pShownFor += kFrameTime;
    if (!std::exchange(pBegun, true)) dispatchEvent(SpriteEvent(SpriteEvent::Phase::began));
    // One tick may pass several short frames, each with its own event.
    while (thisRun.isActive() && pShownFor + kRounding >= timeOfFrame(current())) {
        pShownFor -= timeOfFrame(current());
        dispatchEvent(SpriteEvent(advance()));
    }
}

SpriteEvent::Phase Sprite::advance() {
    using enum SpriteEvent::Phase;
    const SpriteSequence& sequence = current();
    if (pStep + 1 < stepsInPass(sequence)) return ++pStep == sequence.count - 1 && sequence.bounces ? bounce : next;

    // Passes are counted only when the loops are limited.
    pEnded = sequence.loopCount > 0 && ++pPasses >= sequence.loopCount;
    // A plain sequence ends on its last frame, a bouncing one back on its first.
    if (!pEnded || sequence.bounces) pStep = 0;
    // Stopped before the event goes out, so a listener that calls play on "ended" starts a fresh
    // run.
    if (pEnded) pause();
    return pEnded ? ended : loop;
}

void Sprite::release() {
    for (SpriteSequence& sequence : pSequences) sequence.sheet.reset();
}

std::optional<Rect> Sprite::localBounds() const {
    // release drops the sheets, so an object may be asked for its bounds without one.
    if (!current().sheet) return {};
    return Rect::around({}, frameOf(current(), frame()).size);
}

void Sprite::draw(Painter& painter) const {
    if (!current().sheet) return;
    const ImageSheet::Frame& shown = frameOf(current(), frame());
    painter.picture(current().sheet->texture,
                    {.corners = polygon::cornersOf(shown.placed), .uv = shown.uv, .tint = tint});
}

Ref<Sprite> newSprite(const Ref<Group>& parent, std::vector<SpriteSequence> sequences) {
    return make<Sprite>(parent, std::move(sequences));
}

}  // namespace frostfin
