// Listen and recognise: an animal is heard, and the child taps the animal that calls so among the animals shown. A
// tapped animal calls too, and the answer is judged when its call has ended.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/words.h"

namespace frostfin::music {

class listenandrecognize : public gameabstract {
public:
    struct Button {
        Ref<Group> group;
        int pId = 0;  // 1 is the answer
        Sound pSoundHandler;
        Handle pulse;
    };
    static constexpr int kCoinsPerAnswer = 15;
    static constexpr char kCalls[] = "resource/album/tradingcards/animals/";

    listenandrecognize() : gameabstract("music.listenandrecognize") {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;
    void destroy() override;

    /// Plays the answer's call, with the animals hidden until it ends. Also the sound button's tap.
    void playStatement();

    std::vector<Point> pPositions;
    language::WordPool pDiccionary;
    std::vector<Button> pObjects;
    Ref<Image> pPlayStatementButton;
    bool pPlaying = false;

private:
    void statementComplete();
    void onTapItem(Button& button);
    void checkResult(const SoundEnd& end, int id);
    void clearButtons();
    Handle pulse(const Ref<DisplayObject>& object, double low);

    std::optional<Mask> pIconMask;
    Handle pStatementPulse;
    int pStatementChannel = 0;
};

}  // namespace frostfin::music
