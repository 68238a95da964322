// The sound buttons: the child watches which buttons light up as the notes play, and plays them back in that order.
#include "core/booksystem/sceneitems/games/memory/simon.h"
#include "drive/catalogue.h"
#include "players/verdict.h"

namespace frostfin {
namespace {

using memory::simon;

/// Sees each button that lights up, in turn.
class Eyes {
public:
    explicit Eyes(simon& game) : game(game) {}

    /// Notes the buttons that have lit up since it last looked, as the playback's.
    bool look() {
        lit.resize(game.pButtons.size());
        for (std::size_t pad = 0; pad < lit.size(); ++pad) {
            const bool now = game.pButtons[pad].isLit();
            if (now && !lit[pad]) shown.push_back(static_cast<int>(pad));
            lit[pad] = now;
        }
        return false;
    }
    /// The child's own taps light buttons too, and are not the playback's.
    void tookOwnTap() {
        const std::size_t before = shown.size();
        look();
        shown.resize(before);
    }

    std::vector<int> shown;

private:
    simon& game;
    std::vector<bool> lit;
};

void tapPad(Child& child, simon& game, Eyes& eyes, int pad) {
    child.tap(game.pButtons[pad].button());
    eyes.tookOwnTap();
    child.run(350ms);
    eyes.tookOwnTap();
}

void play(Child& child, simon& game) {
    Eyes eyes(game);
    bool mistakeMade = false;
    while (true) {
        eyes.shown.clear();
        child.waitFor([&] { return eyes.look() || child.isGameOver() || game.isInputOpen(); }, "a playback", 60s);
        if (child.isGameOver()) break;
        const std::vector<int> shown = eyes.shown;
        if (shown.empty()) {
            // It came in after the tune, and can only guess; right or wrong, a tune that it sees follows.
            tapPad(child, game, eyes, 0);
            waitForVerdict(child, game, "the guess to be judged");
            continue;
        }
        if (!mistakeMade) {
            mistakeMade = true;
            const int wrong = (shown.front() + 1) % static_cast<int>(game.pButtons.size());
            child.makeMistake([&] { tapPad(child, game, eyes, wrong); });
            continue;
        }
        for (const int pad : shown) tapPad(child, game, eyes, pad);
        if (shown.size() == 3) child.midPlay();
        waitForVerdict(child, game, "the playback to be judged");
    }
}

const Autoplayer autoplayer("memory.simon", play);

}  // namespace
}  // namespace frostfin
