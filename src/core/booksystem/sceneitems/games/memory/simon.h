// The sound buttons: they play a growing run of notes, lighting as each sounds, and the child plays it back.
// The whole game is one run drawn at the start; each longer beginning of it played back right is a step forward.
#pragma once

#include "core/booksystem/sceneitems/games/common/sequence.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::memory {

class simon : public gameabstract {
public:
    static constexpr Millis kDefaultNoteDelay = 300ms;

    simon() : gameabstract("memory.simon") {}
    Ref<Group> build(const ItemSource& source) override;
    void pause() override;
    void destroy() override;

    std::vector<SoundPad> pButtons;  // by place
    int pIndex = 1;                  // how many notes are asked for now

private:
    void nextIteration() override;
    void clearButtons();
    void addButton(const XmlNode& definition, const XmlNode& place);
    void playSequence();
    void onTapButton(int button);

    std::vector<XmlNode> pXMLButtons;
    std::vector<int> pSequence;
    Millis pDelayBetweenNotes = kDefaultNoteDelay;
    SequenceRecorder pUserSequence;
    SequencePlayer pPlayer{*this, [this](int step, std::function<void()> done) {
                               pButtons[pSequence[step]].sound(*this, std::move(done));
                           }};
};

}  // namespace frostfin::memory
