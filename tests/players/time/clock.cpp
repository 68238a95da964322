// The clock as a child plays it: it reads the hour on the label, takes the red hand by its middle, turns it round
// the face to that hour and presses the check button.
#include "core/booksystem/sceneitems/games/time/clock.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "players/verdict.h"

namespace frostfin {
namespace {

using time::clock;

constexpr double kHold = 100;   // from the pivot, where the finger takes the hand
constexpr double kStride = 12;  // degrees a frame

Point onTheFace(const clock& game, double angle) {
    const Point pivot = game.pGameGroup->localToContent(game.pivot());
    return pivot + polar(kHold, angle - 90);
}

/// Takes the hand where it is seen to point and turns it the shorter way round to the hour.
void turnHandTo(Child& child, clock& game, int hour) {
    const double from = game.pHoursHand->rotation;
    double turn = std::fmod(hour * 30.0 - from + 720, 360);
    if (turn > 180) turn -= 360;
    child.press(onTheFace(game, from));
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(turn) / kStride)));
    for (int step = 1; step <= steps; ++step) child.moveTo(onTheFace(game, from + turn * step / steps));
    child.lift();
    child.run(400ms);
}

int askedHour(const clock& game) {
    return std::stoi(game.pHourLabel->text());  // "7:00"
}

int pointedHour(const clock& game) {
    const int hour = static_cast<int>(std::lround(game.pHoursHand->rotation / 30)) % 12;
    return hour == 0 ? 12 : hour;
}

void setAndCheck(Child& child, clock& game, int hour) {
    child.waitForTurn();
    turnHandTo(child, game, hour);
    child.expect(pointedHour(game) == hour, "the hand points where it was turned");
    child.tap(game.pCheckButton->pDisplayGroup);
}

void play(Child& child, clock& game) {
    child.waitForTurn();
    child.makeMistake([&] { setAndCheck(child, game, askedHour(game) % 12 + 1); });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only a right hour ends a round");
        if (round == 2) child.midPlay();
        setAndCheck(child, game, askedHour(game));
        waitForVerdict(child, game, "the hour to be judged");
    }
}

const Autoplayer autoplayer("time.clock", play);

}  // namespace
}  // namespace frostfin
