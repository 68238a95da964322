// The rounds of a board that the check button judges, as its players play them: one board set wrongly and checked in
// the first round, then in every round the board set as the child works it out, checked, and won.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "drive/catalogue.h"
#include "players/verdict.h"

namespace frostfin {

template <class Game>
void playCheckedBoards(Child& child, Game& game, void (*placeWrongly)(Child&, Game&), void (*solve)(Child&, Game&),
                       const std::string& pieces) {
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only a right board ends a round");
        if (round == 1) {
            child.makeMistake([&] { placeWrongly(child, game); });
            child.waitForTurn();
        }
        solve(child, game);  // which calls midPlay once a piece lies on the board
        waitForVerdict(child, game, "the board to be judged");
        child.run(1s);
        child.expect(game.pGameFinished || child.isGameOver(), "the right " + pieces + " win the round");
    }
}

}  // namespace frostfin
