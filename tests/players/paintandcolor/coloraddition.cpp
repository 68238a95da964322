// Colour addition as a child plays it: for each row it looks at the given ball and at the mix, and picks the loose
// ball whose colour, mixed with the given one, looks most like the mix. Then it presses the check button.
#include "core/booksystem/sceneitems/games/paintandcolor/coloraddition.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "players/verdict.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using paintandcolor::coloraddition;
using Piece = DropTargets::Piece;

/// The colour that a ball shows in the lower middle of its face, clear of the shine and the rim.
Color colourOf(const Ref<DisplayObject>& ball) {
    const auto colour = meanColourIn(pixelsSeen(ball), {.left = 0.4, .top = 0.45, .right = 0.6, .bottom = 0.65});
    if (!colour) throw Failure("a ball shows nothing");
    return *colour;
}

/// For each row, the loose ball that makes its mix, as the eye sees it.
std::vector<Piece*> answersSeen(coloraddition& game) {
    const std::vector<Piece*> loose = game.pBoard.pieces();
    std::vector<std::pair<Color, Piece*>> seen;
    for (Piece* piece : loose) seen.emplace_back(colourOf(piece->object), piece);
    std::vector<Piece*> answers;
    for (const coloraddition::Sum& sum : game.pSums) {
        const Color given = colourOf(sum.given), mixed = colourOf(sum.mixed);
        const auto best = std::ranges::min_element(seen, {}, [&](const auto& ball) {
            return colourDifference(coloraddition::fadeColors(given, ball.first), mixed);
        });
        answers.push_back(best->second);
    }
    return answers;
}

Point holeOf(const coloraddition::Sum& sum) {
    return sum.hole->object->parent()->localToContent(sum.hole->object->position());
}

void play(Child& child, coloraddition& game) {
    for (int round = 1; !child.isGameOver(); ++round) {
        child.waitForTurn();
        if (child.isGameOver()) break;
        const std::vector<Piece*> answers = answersSeen(game);
        if (round == 1)
            child.makeMistake([&] {
                const std::vector<Piece*> loose = game.pBoard.pieces();
                const auto wrong = std::ranges::find_if(loose, [&](Piece* p) { return p != answers[0]; });
                child.drag(Child::centreOf((*wrong)->object), holeOf(game.pSums[0]));
                child.run(300ms);
                pressCheck(child, game, "the sums to be judged");
            });
        child.waitForTurn();
        for (std::size_t i = 0; i < answers.size(); ++i) {
            child.drag(Child::centreOf(answers[i]->object), holeOf(game.pSums[i]));
            child.run(300ms);
            child.expect(answers[i]->seat == game.pSums[i].hole, "a ball dropped on a free hole lies in it");
            if (round == 2 && i == 1) child.midPlay();
        }
        pressCheck(child, game, "the sums to be judged");
        child.expect(child.isGameOver() || game.pIteration == round, "right sums end their round");
    }
}

const Autoplayer autoplayer("paintandcolor.coloraddition", play);

}  // namespace
}  // namespace frostfin
