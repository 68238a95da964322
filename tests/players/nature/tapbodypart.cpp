// Tap the body part: the child hears which part is asked for, knows the animal in the picture, and taps where that
// part of the animal is drawn. Where each part is drawn is what the pictures' own description says, as a child
// who knows animals would see it, and where the animal's idling has moved it to.
#include "core/booksystem/sceneitems/games/nature/tapbodypart.h"

#include "drive/catalogue.h"
#include "engine/data/json.h"

namespace frostfin {
namespace {

using nature::tapbodypart;

std::string stemOf(const std::string& file) {
    const auto slash = file.find_last_of('/') + 1;
    return file.substr(slash, file.find_last_of('.') - slash);
}

/// The point of the screen where the animal shows that part now: where its picture draws the part at rest, carried
/// as far as the animal's idling has moved the bone that bears it.
Point whereDrawn(Child& child, const Json& drawn, const tapbodypart& game, const std::string& part) {
    const Ref<Image>& picture = game.pBackground;
    const Json& seen = drawn[stemOf(picture->file())][part];
    const Json& point = seen["at"];
    child.expect(point.isArray(), "the animal " + stemOf(picture->file()) + " has a " + part);
    const Point pixel{point[0].number().value_or(0), point[1].number().value_or(0)};
    Point where = picture->toParent()(Point{pixel.x - picture->size.width / 2, pixel.y - picture->size.height / 2});
    if (game.pAnimal)
        if (const auto motion = game.pAnimal->boneMotion(seen["bone"].text().value_or(""))) where = (*motion)(where);
    return game.pFigure->localToContent(where);
}

void play(Child& child, tapbodypart& game) {
    const std::optional<Json> drawn = loadTable("books/australia/tapbodypart/parts.json");
    child.expect(drawn.has_value(), "the pictures are described");
    std::string heard;
    Owner ear;
    ear.listen(audio().started, [&](const Sound& sound, int) {
        if (fileOf(sound).find(tapbodypart::kSpeechFolder) != std::string::npos) heard = stemOf(fileOf(sound));
    });
    const auto listen = [&] {
        child.waitForTurn();
        // It was said before the child listened: a tap on the prompt says it again.
        if (heard.empty()) child.tap(game.pPrompt ? Ref<DisplayObject>(game.pPrompt) : game.pText->pDisplayGroup);
        child.waitFor([&] { return !heard.empty(); }, "the part that is asked for");
        return std::exchange(heard, {});
    };

    bool mistaken = false;
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitFor([&] { return game.pIteration == round; }, "the next animal");
        const std::string part = listen();
        if (!mistaken) {
            // Another part of the same animal is not the one asked for.
            for (const auto& [other, point] : (*drawn)[stemOf(game.pBackground->file())].members())
                if (other != part) {
                    child.makeMistake([&] { child.tap(whereDrawn(child, *drawn, game, other)); });
                    mistaken = true;
                    break;
                }
            child.waitForTurn();
        }
        if (round == 2) child.midPlay();
        child.tap(whereDrawn(child, *drawn, game, part));
        child.waitFor([&] { return game.pIteration > round || child.isGameOver(); }, "the round's end", 20s);
    }
}

const Autoplayer autoplayer("nature.tapbodypart", play);

}  // namespace
}  // namespace frostfin
