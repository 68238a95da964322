// The piano roll: the child watches the balls on the roll and, as each reaches the ring, presses the key of its
// colour. It knows a ball's key by its picture, which is the key's own.
#include "core/booksystem/sceneitems/games/music/pianola.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using music::pianola;

/// The key whose notes look like this one.
std::size_t keyOf(const pianola& game, const Ref<Image>& picture) {
    const auto found = std::ranges::find(game.pNotePictures, picture->file());
    if (found == game.pNotePictures.end()) throw Failure("a ball on the roll is of no key's colour");
    return static_cast<std::size_t>(found - game.pNotePictures.begin());
}

/// The ball that stands, or comes, nearest the ring and is not yet past it: the next to play.
std::optional<std::size_t> nextBall(const pianola& game, const std::vector<Ref<Image>>& pressed) {
    std::optional<std::size_t> next;
    const double ring = game.pPartitureMark->x;
    for (std::size_t i = 0; i < game.pPartitureNotes.size(); ++i) {
        const Ref<Image>& ball = game.pPartitureNotes[i].picture;
        if (ball->x < ring - 20 || std::ranges::find(pressed, ball) != pressed.end()) continue;
        if (!next || ball->x < game.pPartitureNotes[*next].picture->x) next = i;
    }
    return next;
}

void playSong(Child& child, pianola& game) {
    std::vector<Ref<Image>> pressed;
    bool slipped = false;
    const double ring = game.pPartitureMark->x;
    while (game.isInputOpen() && !child.isGameOver()) {
        const std::optional<std::size_t> next = nextBall(game, pressed);
        if (!next) {
            child.step();
            continue;
        }
        const Ref<Image> ball = game.pPartitureNotes[*next].picture;
        const double before = ball->x;
        child.step();
        // It presses as the ball reaches the ring: at once when the ball has come to rest there, or, on a moving
        // roll, in the frame before it would pass the middle.
        const double speed = before - ball->x;
        const double offset = ball->x - ring;
        const bool resting = std::abs(speed) < 0.01 && std::abs(offset) < 1;
        const bool arriving = speed > 0.5 && offset <= speed && game.pAutoplay;
        if (!resting && !arriving) continue;
        const std::size_t key = keyOf(game, ball);
        if (!slipped && !game.pAutoplay) {
            // A step roll waits; a wrong key on the ball costs nothing but the sound of it.
            slipped = true;
            child.tap(game.pKeys[(key + 1) % game.pKeys.size()].button());
            child.run(300ms);
        }
        child.tap(game.pKeys[key].button());
        pressed.push_back(ball);
        if (pressed.size() == game.pPartitureNotes.size() / 2) child.midPlay();
    }
}

void play(Child& child, pianola& game) {
    while (true) {
        child.waitFor([&] { return game.isInputOpen() || child.isGameOver(); }, "a song on the roll", 60s);
        if (child.isGameOver()) break;
        playSong(child, game);
        child.waitFor([&] { return game.isInputOpen() || child.isGameOver(); }, "the play-back", 60s);
    }
}

const Autoplayer autoplayer("music.pianola", play);

}  // namespace
}  // namespace frostfin
