// Listen and recognise: the child hears a call, knows which animal makes it, and taps that animal once the animals
// show. It knows the call by the sound that it hears, and the animals by their pictures.
#include "core/booksystem/sceneitems/games/music/listenandrecognize.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using music::listenandrecognize;

std::string stemOf(const std::string& file) {
    const auto slash = file.find_last_of('/') + 1;
    return file.substr(slash, file.find_last_of('.') - slash);
}

/// The animal that the picture on a button shows.
std::string animalOn(const listenandrecognize::Button& button) {
    for (const auto& child : button.group->children())
        if (const auto image = child.as<Image>(); image && image->file().starts_with("books/common/icons/"))
            return stemOf(image->file());
    return {};
}

Ref<DisplayObject> buttonOf(Child& child, listenandrecognize& game, const std::string& heard, bool isHeard) {
    for (const auto& button : game.pObjects)
        if ((animalOn(button) == heard) == isHeard) return button.group;
    child.expect(false, isHeard ? "the animal that called is there" : "another animal is there");
    return {};
}

void play(Child& child, listenandrecognize& game) {
    std::string heard;
    Owner ear;
    ear.listen(audio().started, [&](const Sound& sound, int) {
        if (fileOf(sound).starts_with(listenandrecognize::kCalls)) heard = stemOf(fileOf(sound));
    });
    const auto listen = [&] {
        child.waitForTurn();
        child.waitFor(
            [&] { return !game.pPlaying && !game.pObjects.empty() && game.pObjects.front().group->alpha == 1; },
            "the call, and then the animals");
        if (heard.empty()) {  // it called before the child was listening: ask for the call again
            child.tap(game.pPlayStatementButton);
            child.waitFor([&] { return !game.pPlaying && game.pObjects.front().group->alpha == 1; }, "the call again");
        }
        return std::exchange(heard, {});
    };
    const std::string first = listen();
    child.makeMistake([&] { child.tap(buttonOf(child, game, first, false)); });
    for (int round = 1; round <= game.pIterations; ++round) {
        const std::string call = listen();
        child.expect(game.pIteration == round && !child.isGameOver(), "only the animal that called ends a round");
        if (round == 2) child.midPlay();
        child.tap(buttonOf(child, game, call, true));
        child.waitFor([&] { return game.pIteration > round || child.isGameOver(); }, "the round's end", 20s);
    }
}

const Autoplayer autoplayer("music.listenandrecognize", play);

}  // namespace
}  // namespace frostfin
