// Football: the child reads the sum, finds the goal with its result and flicks the ball at it.
#include "core/booksystem/sceneitems/games/maths/football.h"

#include "drive/catalogue.h"
#include "players/maths/sums.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using maths::football;

constexpr double kFlick = 150;  // how far the finger sweeps, in units
constexpr Millis kFlickTime = 200ms;

// The first goal whose number equals the sum, or with `result` false the first that differs; an
// empty Ref if there is none.
Ref<DisplayObject> goalShowing(const football& game, bool result) {
    const int sum = Sum(game.pOperation->text()).value();
    for (const auto& goal : game.pSolutions)
        if ((Sum(goal.number->text()).value() == sum) == result) return goal.group;
    return {};
}

void kickAt(Child& child, const football& game, const Ref<DisplayObject>& goal, bool isMidPlay) {
    const Point ball = Child::centreOf(game.pBall);
    const Point way = Child::centreOf(goal) + wobble(child) - ball;
    child.run(kReactionTime);
    child.press(ball);
    // Scales the sweep to kFlick however far the goal is: for a way of (300, 400), 500 long, the
    // finger moves (90, 120).
    child.slideTo(ball + way * (kFlick / way.length()), kFlickTime);
    // The finger is still down here, at the end of its sweep.
    if (isMidPlay) child.midPlay();
    child.lift();
}

void play(Child& child, football& game) {
    // Played before the rounds are counted, so the check for round 1 fails if a wrong goal moves
    // the game on.
    child.makeMistake([&] {
        child.waitForTurn();
        kickAt(child, game, goalShowing(game, false), false);
    });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round, "only a right goal ends a round");
        kickAt(child, game, goalShowing(game, true), round == 3);
        // Waits for input to close, so that the turn of this kick is not taken for the next
        // round's.
        child.waitFor([&] { return !game.isInputOpen(); }, "the ball in a goal");
    }
}

const Autoplayer autoplayer("maths.football", play);

}  // namespace
}  // namespace frostfin
