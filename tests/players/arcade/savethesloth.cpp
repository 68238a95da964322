#include "core/booksystem/sceneitems/games/arcade/savethesloth.h"

#include "drive/catalogue.h"

namespace frostfin {
namespace {

using arcade::savethesloth;

constexpr Millis kTimePerTap = 500ms;  // a small child's pace
constexpr double kNoticedAbove = 600;

/// The saw nearest to the branch, once it is well in sight.
Ref<Skeleton> mostUrgent(const savethesloth& game) {
    Ref<Skeleton> urgent;
    for (const auto& saw : game.pChainSaws)
        if (!saw->pTouched && saw->figure->y < (urgent ? urgent->y : kNoticedAbove)) urgent = saw->figure;
    return urgent;
}

void knockDownASaw(Child& child, savethesloth& game) {
    const Ref<Skeleton> saw = mostUrgent(game);
    if (!saw || game.pGameFinished) return child.step();
    if (game.pIndex > 8) child.midPlay();
    const int score = game.pScore;
    child.tap(saw);
    child.expect(game.pScore == score + 1 || game.pGameFinished, "a tap knocks one saw down");
    child.run(kTimePerTap);
}

void play(Child& child, savethesloth& game) {
    child.waitFor([&] { return game.pLives == 2; }, "a saw that is left alone to cut the branch");
    while (game.pLives > 0 && (RewardCard::isDue() || game.pScore < 5)) knockDownASaw(child, game);
    child.waitFor([&] { return game.pLives == 0; }, "the third fall", 60s);
}

const Autoplayer autoplayer("arcade.savethesloth", play);

}  // namespace
}  // namespace frostfin
