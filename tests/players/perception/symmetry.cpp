// Symmetry dots as a child plays it: for each white dot it looks across the mirror line at the model's dot in the
// same row and as far from the line, takes the palette's dot of that colour and drags it there; then it presses the
// check button. The first time, it puts a dot of another colour on the first white dot.
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/perception/simetrycolordots.h"
#include "drive/catalogue.h"
#include "players/verdict.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using perception::simetrycolordots;

constexpr Millis kPopIn = 600ms;  // the model's dots have sprung to their size

Color colourOf(const Ref<DisplayObject>& object) {
    const Bitmap pixels = pixelsSeen(object);
    return colourOf(pixels.at(pixels.width / 2, pixels.height * 3 / 5));
}

/// The model's dot that a white dot mirrors: in its row, as far from the middle of the model as it is from the middle
/// of its own grid, on the other side.
const Ref<Image>& mirrorOf(const simetrycolordots& game, const Ref<Image>& white) {
    const Point answer = Child::centreOf(game.pRightGroup), model = Child::centreOf(game.pLeftGroup);
    const Point at = Child::centreOf(white);
    const Point mirrored{model.x - (at.x - answer.x), model.y + (at.y - answer.y)};
    return *std::ranges::min_element(game.pDots, {},
                                     [&](const Ref<Image>& dot) { return distance(Child::centreOf(dot), mirrored); });
}

/// The palette's dot that looks likest the colour, or unlikest.
const Ref<Image>& paletteDot(const simetrycolordots& game, Color colour, bool likest = true) {
    const auto unlike = [&](const simetrycolordots::PaletteDot& dot) {
        return colourDifference(colourOf(dot.picture), colour) * (likest ? 1 : -1);
    };
    return std::ranges::min_element(game.pMenu, {}, unlike)->picture;
}

void put(Child& child, const Ref<Image>& from, const Ref<Image>& onto) {
    child.drag(Child::centreOf(from), Child::centreOf(onto));
    child.run(300ms);
}

void play(Child& child, simetrycolordots& game) {
    for (int round = 1; !child.isGameOver(); ++round) {
        child.waitForTurn();
        if (child.isGameOver()) break;
        child.run(kPopIn);
        if (round == 1)
            child.makeMistake([&] {
                const Ref<Image>& white = game.pWhiteDots.front().picture;
                put(child, paletteDot(game, colourOf(mirrorOf(game, white)), false), white);
                pressCheck(child, game, "the mirror to be judged");
            });
        child.waitForTurn();
        child.run(300ms);  // the wrong dot has flown back
        for (std::size_t k = 0; k < game.pWhiteDots.size(); ++k) {
            const simetrycolordots::WhiteDot& white = game.pWhiteDots[k];
            if (!white.target->held.empty()) continue;
            put(child, paletteDot(game, colourOf(mirrorOf(game, white.picture))), white.picture);
            child.expect(!white.target->held.empty(), "a dot dropped on a free white dot lies on it");
            if (round == 3 && k == 3) child.midPlay();
        }
        pressCheck(child, game, "the mirror to be judged");
        child.waitFor([&] { return child.isGameOver() || game.pIteration > round; }, "a right mirror to end its round",
                      5s);
    }
}

const Autoplayer autoplayer("perception.simetrycolordots", play);

}  // namespace
}  // namespace frostfin
