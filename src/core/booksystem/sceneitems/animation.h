// Plays named frame sequences of a sprite that is cut from image sheets.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "engine/display/sprite.h"

namespace frostfin {

struct ActionRecord;

class animation : public sceneitemabstract {
public:
    animation() { pType = "animation"; }

    Ref<Group> build(const ItemSource& source) override;

    /// `next` starts when the sequence has ended.
    void startAnimation(const std::string& name, std::optional<std::string> next = {});
    /// Parameters: sequence, delay, next sequence. Ignored while the sprite is playing.
    void playAnimation(const ActionRecord& action);
    /// Parameters: sequence, shortest period, longest period, next sequence. Replaces a running loop.
    void playAnimationRandomLoop(const ActionRecord& action);
    /// Pauses the sprite; a random loop starts it again at its next tick.
    void stopAnimation();
    void seekToFrame(int frame);
    const std::vector<std::string>& getSequencesName() const { return pSequencesName; }

    Ref<Sprite> pMainSprite;

private:
    void createImageSheet(const XmlNode& element);
    SpriteSequence createSequence(const XmlNode& element);
    void spriteEvent(const SpriteEvent& event);

    std::map<std::string, std::shared_ptr<const ImageSheet>> pImageSheets;
    std::shared_ptr<const ImageSheet> pDefaultImageSheet;  // for a sequence that names none
    std::vector<std::string> pSequencesName;
    double pFramesSecond = 15;
    std::optional<std::string> pNextSequence;
    Handle pRandomTimer;
};

}  // namespace frostfin
