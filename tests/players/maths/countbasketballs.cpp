// Count the basketballs: the child reads each kind's number, throws balls of that kind until it has seen so many
// drop through the hoop, and presses the check button.
#include "core/booksystem/sceneitems/games/maths/countbasketballs.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "players/smallchild.h"

namespace frostfin {
namespace {

using maths::countbasketballs;

constexpr double kFall = 1050, kSpeedPerPull = 6;  // as a child soon learns them
constexpr Millis kFlight = 1600ms;
constexpr double kRimAboveHoop = 94;
constexpr double kAtHome = 4;

Point hoopOf(const countbasketballs& game) {
    for (const auto& item : game.pBasketItems)
        if (item.pIsSensor) return Child::centreOf(item.object);
    throw Failure("the basket has no hoop");
}

/// Whether the ball drops through the hoop, as the child follows it with its eyes until it has fallen below.
bool dropsThrough(Child& child, const Ref<DisplayObject>& ball, Point hoop) {
    bool through = false;
    for (Millis seen = 0ms; seen < 8000ms; seen += kFrameTime) {
        child.step();
        const Point at = Child::centreOf(ball);
        through = through || (std::abs(at.x - hoop.x) < 60 && at.y > hoop.y - 10 && at.y < hoop.y + 60);
        if (seen > 500ms && at.y > hoop.y + 200) break;
    }
    return through;
}

/// A lob at the hoop with the ball of the kind that waits at its home.
void throwOne(Child& child, const countbasketballs& game, std::size_t kind, Point home, int& went) {
    Ref<DisplayObject> ball;
    child.waitFor(
        [&] {
            for (const auto& candidate : game.pBalls)
                if (candidate->kind == kind && (Child::centreOf(candidate->picture) - home).length() < kAtHome)
                    ball = candidate->picture;
            return bool(ball);
        },
        "a ball at home");
    child.run(kReactionTime);
    const Point hoop = hoopOf(game), from = Child::centreOf(ball);
    const double seconds = std::chrono::duration<double>(kFlight).count();
    const Point rim = hoop - Point{0, kRimAboveHoop};  // a lob that drops onto the middle of the rim
    const Point velocity = (rim - from) / seconds - Point{0, kFall * seconds / 2};
    child.press(from);
    child.slideTo(from - velocity / kSpeedPerPull + wobble(child) * 0.5);
    child.lift();
    if (dropsThrough(child, ball, hoop)) ++went;
}

void playRound(Child& child, countbasketballs& game, int round) {
    std::vector<int> targets;
    std::vector<Point> homes;
    for (std::size_t kind = 0; kind < game.pScore.size(); ++kind) {
        targets.push_back(std::stoi(game.pScore[kind].numeral->text()));
        for (const auto& ball : game.pBalls)
            if (ball->kind == kind) homes.push_back(Child::centreOf(ball->picture));
    }
    for (std::size_t kind = 0; kind < targets.size(); ++kind)
        for (int went = 0; went < targets[kind];) throwOne(child, game, kind, homes[kind], went);
    if (round == 2) child.midPlay();
    child.run(kReactionTime);
    child.tap(game.pCheckButton->pDisplayGroup);
}

void play(Child& child, countbasketballs& game) {
    child.waitForTurn();
    child.makeMistake([&] {
        child.run(kReactionTime);
        child.tap(game.pCheckButton->pDisplayGroup);  // with nothing in the basket yet
    });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitFor([&] { return game.isInputOpen() && game.pIteration == round; }, "the next round");
        playRound(child, game, round);
        child.waitFor([&] { return !game.isInputOpen(); }, "the check");
        child.expect(child.isGameOver() || game.pIteration == round, "only the check ends a round");
    }
}

const Autoplayer autoplayer("maths.countbasketballs", play);

}  // namespace
}  // namespace frostfin
