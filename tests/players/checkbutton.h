// The check button of the games that judge a whole board at once, as their players press it: a tap, and then the
// wait while the game weighs the answer.
#pragma once

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "drive/child.h"

namespace frostfin {

/// Taps the check button and waits until the game has closed its input to judge, or is over. `judged` says what.
inline void pressCheck(Child& child, const gameabstract& game, const std::string& judged) {
    child.tap(game.pCheckButton->pDisplayGroup);
    child.waitFor([&] { return !game.isInputOpen() || child.isGameOver(); }, judged);
}

}  // namespace frostfin
