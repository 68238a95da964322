// Slash the named object: the child reads the word, knows which of the flying things it names, and slashes across
// that one as it hangs at the top of its arc, starting clear of the others.
#include "core/booksystem/sceneitems/games/language/chooseimageasaninja.h"
#include "core/libs/syllabicdiccionary.h"
#include "drive/catalogue.h"
#include "engine/data/utf8.h"
#include "engine/display/screen.h"

namespace frostfin {
namespace {

using namespace language;

constexpr double kReach = 170;  // from the picture's middle to where the slash starts and ends
constexpr Millis kSlashTime = 100ms;

/// The file of the picture that the written word names, in either of the two languages that the game teaches.
std::string pictureNamed(const std::string& written) {
    for (const char* language : {"en", "es"})
        for (const auto& word : syllabicdiccionary::getWords({.language = language}))
            if (word.image && utf8::lower(word.word) == written) return word.image->file;
    throw std::runtime_error("nothing is called " + written);
}

Ref<Image> flyingThing(chooseimageasaninja& game, bool isNamed) {
    const std::string named = "/" + pictureNamed(game.pText->text());
    for (const auto& flying : game.pObjects)
        if (flying.picture->file().ends_with(named) == isNamed) return flying.picture;
    return {};
}

/// Waits for the thing to near the top of its flight, slowing as it rises, then slashes across it.
void slash(Child& child, chooseimageasaninja& game, bool isNamed) {
    Ref<Image> thing;
    double lastY = 0, startY = 0;
    child.waitFor(
        [&] {
            const Ref<Image> now = flyingThing(game, isNamed);
            if (now != thing) thing = now, lastY = startY = thing ? thing->y : 0;
            if (!thing) return false;
            const bool isNearTop = thing->y < startY - 200 && thing->y < lastY && lastY - thing->y < 4;
            lastY = thing->y;
            return isNearTop;
        },
        isNamed ? "the named thing at the top of its flight" : "another thing at the top of its flight");
    const Point middle = Child::centreOf(thing);
    const auto isClear = [&](Point point) {
        return screen().area().contains(point) && std::ranges::none_of(game.pObjects, [&](const auto& flying) {
                   return flying.picture->contentBounds().inset(-20, -20).contains(point);
               });
    };
    for (const double angle : {0, 180, 90, 270, 45, 135, 225, 315}) {
        const Point from = middle + polar(kReach, angle), to = middle - polar(kReach, angle);
        if (isClear(from) && screen().area().contains(to)) return child.drag(from, to, kSlashTime);
    }
    child.expect(false, "there is room to start a slash beside the thing");
}

void play(Child& child, chooseimageasaninja& game) {
    syllabicdiccionary::load();  // what the child knows of the words, which the game itself never reads
    child.waitForTurn();
    child.makeMistake([&] { slash(child, game, false); });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only the named thing ends a round");
        slash(child, game, true);
        if (round == 2) child.midPlay();
        child.run(500ms);
    }
}

const Autoplayer autoplayer("language.chooseimageasaninja", play);

}  // namespace
}  // namespace frostfin
