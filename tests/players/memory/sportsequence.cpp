// The ball-passing games. In the counting one the child reads the next number on the bar and taps the player who wears
// it; in the memory one it notes who calls out while holding the ball, and taps them in that order.
#include "core/booksystem/sceneitems/games/memory/sportsequence.h"
#include "drive/catalogue.h"
#include "engine/audio/audio.h"
#include "players/verdict.h"

namespace frostfin {
namespace {

using memory::sportsequence;

/// The number that has grown on the bar: the next receiver's.
std::optional<std::string> nextNumber(const sportsequence& game) {
    for (const Ref<Image>& number : game.pNumbers)
        if (number->xScale > 0.95) return number->file();
    return {};
}

int wearerOf(const sportsequence& game, const std::string& number, bool wanted) {
    for (int player = 0; player < std::ssize(game.pCharacters); ++player)
        if ((game.pCharacters[player].badge->file() == number) == wanted) return player;
    return -1;
}

void count(Child& child, sportsequence& game) {
    child.waitForTurn();
    child.waitFor([&] { return nextNumber(game).has_value(); }, "the bar to show the next receiver");
    child.makeMistake([&] { child.tap(game.pCharacters[wearerOf(game, *nextNumber(game), false)].group); });
    for (int round = 1; !child.isGameOver(); ++round) {
        child.waitFor([&] { return child.isGameOver() || (game.pIteration == round && game.isInputOpen()); },
                      "the next round", 60s);
        while (!child.isGameOver() && game.pIteration == round && game.isInputOpen()) {
            child.run(250ms);
            const auto number = nextNumber(game);
            if (!number) break;
            child.tap(game.pCharacters[wearerOf(game, *number, true)].group);
            if (round == 2) child.midPlay();
        }
    }
}

/// Hears each player call out as it gets the ball, and sees which one holds it then.
class Watcher {
public:
    explicit Watcher(sportsequence& game) : game(game) {
        ears.listen(audio().started, [this](const Sound& sound, int) {
            const std::string& file = fileOf(sound);
            if (mine || file.find("/sportsequence/speech/") == std::string::npos ||
                file.find("sportsequence1") != std::string::npos || file.find("sportsequence2") != std::string::npos)
                return;
            shown.push_back(holder());
        });
    }

    int holder() const {
        const Point ball = game.pBall->position();  // in the game, where the spots are
        int nearest = 0;
        for (int player = 1; player < std::ssize(game.pCharacters); ++player)
            if (distance(ball, game.pCharacters[player].pBall) < distance(ball, game.pCharacters[nearest].pBall))
                nearest = player;
        return nearest;
    }

    std::vector<int> shown;
    bool mine = false;

private:
    sportsequence& game;
    Owner ears;
};

void remember(Child& child, sportsequence& game) {
    Watcher watcher(game);
    bool mistakeMade = false;
    const auto tapPlayer = [&](int player) {
        watcher.mine = true;
        child.tap(game.pCharacters[player].group);
        child.run(600ms);
        watcher.mine = false;
    };
    while (true) {
        watcher.shown.clear();
        child.waitFor([&] { return child.isGameOver() || game.isInputOpen(); }, "the child's turn", 60s);
        if (child.isGameOver()) break;
        const std::vector<int> shown = watcher.shown;
        if (!mistakeMade) {
            // Came in late, it may have seen none of the passes. The one who starts holds the ball: it taps another.
            mistakeMade = true;
            child.run(sportsequence::kPass + 100ms);  // the ball goes back to the first player
            child.makeMistake([&] { tapPlayer((watcher.holder() + 1) % std::ssize(game.pCharacters)); });
            child.waitFor([&] { return !game.isInputOpen(); }, "the passes to be shown again");
            continue;
        }
        child.expect(!shown.empty(), "the players call out as they get the ball");
        for (const int player : shown) tapPlayer(player);
        if (game.pIteration == 2) child.midPlay();
        waitForVerdict(child, game, "the passes to be judged");
    }
}

const Autoplayer counter("maths.sportsequence", count);
const Autoplayer rememberer("memory.sportsequence", remember);

}  // namespace
}  // namespace frostfin
