// Frame animation: a sheet cuts one picture into frames, and a sprite plays named sequences of them.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

class Json;
struct ImageSheet;

/// `frameData` is {"frames": [{x, y, width, height} ...]}, where a trimmed frame adds sourceX, sourceY, sourceWidth
/// and sourceHeight, or {width, height, numFrames} for a regular grid. sheetContentWidth and sheetContentHeight give
/// the sheet's size in those units when it is not its size in pixels. Null, and reported, when unreadable.
std::shared_ptr<const ImageSheet> loadImageSheet(const std::string& file, const Json& frameData,
                                                 Directory directory = Directory::resource);

struct SpriteSequence {
    std::string name;
    std::shared_ptr<const ImageSheet> sheet;
    int start = 1, count = 1;  // frames count from 1
    Millis time{};             // of one pass; zero shows a frame each step
    int loopCount = 0;         // 0 is for ever
    bool bounces = false;
};

struct SpriteEvent : Event {
    enum class Phase { began, next, loop, bounce, ended };
    explicit SpriteEvent(Phase eventPhase) : Event("sprite"), phase(eventPhase) {}
    Phase phase;
};

class Sprite : public DisplayObject {
public:
    explicit Sprite(std::vector<SpriteSequence> sequences);

    Color tint = kWhite;

    /// Shows the sequence's first frame, paused.
    void setSequence(const std::string& name);
    const std::string& sequence() const { return current().name; }
    /// Counts from 1 within the sequence.
    void setFrame(int frame);
    int frame() const;
    void play();
    void pause();
    bool isPlaying() const { return pTicker.isActive(); }
    Handle onSprite(std::function<void(const SpriteEvent&)> listener);

    std::optional<Rect> localBounds() const override;
    void draw(Painter& painter) const override;

private:
    const SpriteSequence& current() const { return pSequences[pCurrent]; }
    void rewind();
    void tick();
    SpriteEvent::Phase advance();
    void release() override;

    std::vector<SpriteSequence> pSequences;  // never empty
    std::size_t pCurrent = 0;
    int pStep = 0;  // within a pass, which for a bouncing sequence runs there and back
    int pPasses = 0;
    bool pBegun = false, pEnded = false;
    Millis pShownFor{};
    Handle pTicker;
};

Ref<Sprite> newSprite(const Ref<Group>& parent, std::vector<SpriteSequence> sequences);

}  // namespace frostfin
