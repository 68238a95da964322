// How the players wait for a game's verdict: once a child has answered, the game closes its input while it judges,
// and a round is over only when it opens again. The games that judge a whole board have a check button for it.
#pragma once

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "drive/child.h"

namespace frostfin {

/// Waits until the game has closed its input to judge the answer, or is over. `judged` says what is judged.
inline void waitForVerdict(Child& child, const gameabstract& game, const std::string& judged) {
    child.waitFor([&] { return !game.isInputOpen() || child.isGameOver(); }, judged);
}

/// Taps the check button and waits for its verdict.
inline void pressCheck(Child& child, const gameabstract& game, const std::string& judged) {
    child.tap(game.pCheckButton->pDisplayGroup);
    waitForVerdict(child, game, judged);
}

}  // namespace frostfin
