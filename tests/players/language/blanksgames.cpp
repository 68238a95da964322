/*
 * Plays three word games, in which pieces are dragged to empty places, with one shared loop. The
 * `study` overload for the game's type turns the round on screen into a Plan, `solve` drags a
 * matching piece to each place in it, and a tap on the check button must then win the round. The
 * first round is also checked once with a wrong piece in place, before it is solved.
 */
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/language/completeword.h"
#include "core/booksystem/sceneitems/games/language/createwordfromsyllables.h"
#include "core/booksystem/sceneitems/games/language/dragnumbersyllables.h"
#include "drive/catalogue.h"
#include "engine/data/utf8.h"
#include "reading.h"

namespace frostfin {
namespace {

using namespace language;
using Objects = std::vector<Ref<DisplayObject>>;

/// What the child makes of a round: the text that belongs at each place, and the things that it can pick up.
struct Plan {
    std::vector<std::pair<Point, std::string>> wanted;
    Objects pieces;
};

Objects piecesOf(const blanksgame& game) {
    Objects pieces;
    for (const auto& piece : game.pBoard.pieces()) pieces.push_back(piece.object);
    return pieces;
}

// The studies pair the nth place with the nth syllable or question, so the places are put in order
// of x, whatever order the board holds them in.
std::vector<Point> blanksFromTheLeft(const blanksgame& game) {
    std::vector<Point> places;
    for (const auto& blank : game.pBoard.blanks()) places.push_back(Child::centreOf(blank.image));
    std::ranges::sort(places, {}, &Point::x);
    return places;
}

Plan study(const completeword& game) {
    Plan plan{.pieces = piecesOf(game)};
    const auto letters = utf8::characters(wordShownBy(game.pObjectImage).word);
    // A hidden letter marks a place to fill, and both lists share the index: for "sol" with its
    // second letter hidden, the one entry is the centre of pLetters[1] with "o".
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (!game.pLetters.at(i)->isVisible) plan.wanted.emplace_back(Child::centreOf(game.pLetters[i]), letters[i]);
    return plan;
}

Plan study(const createwordfromsyllables& game) {
    Plan plan{.pieces = piecesOf(game)};
    const auto syllables = wordShownBy(game.pObjectImage).syllables;
    // The size of `wanted` before each addition is the index of the next syllable: 0 for the
    // leftmost place, then 1.
    for (const Point place : blanksFromTheLeft(game)) plan.wanted.emplace_back(place, syllables.at(plan.wanted.size()));
    return plan;
}

Plan study(const dragnumbersyllables& game) {
    Plan plan;
    const auto words = syllabicdiccionary::getWords();
    for (const Point place : blanksFromTheLeft(game)) {
        const auto word = std::ranges::find(words, game.pQuestions.at(plan.wanted.size()).label->text(), &Word::word);
        plan.wanted.emplace_back(place, std::to_string(word->syllables.size()));
        // The buttons are added once per question because `solve` uses up a piece with each drag,
        // and two words of two syllables both need the button "2".
        plan.pieces.insert(plan.pieces.end(), game.pButtons.begin(), game.pButtons.end());
    }
    return plan;
}

// Drags nothing if every piece shows the first text. The plan must want at least one text.
void placeWrongPiece(Child& child, const Plan& plan) {
    const auto& [place, text] = plan.wanted.front();
    const auto wrong =
        std::ranges::find_if(plan.pieces, [&text = text](const auto& piece) { return read(piece) != text; });
    if (wrong != plan.pieces.end()) child.drag(Child::centreOf(*wrong), place);
}

void solve(Child& child, Plan plan) {
    for (const auto& [place, text] : plan.wanted) {
        const auto piece = std::ranges::find(plan.pieces, text, read);
        child.expect(piece != plan.pieces.end(), "there is a piece that shows " + text);
        child.drag(Child::centreOf(*piece), place);
        // A text wanted twice must find a second piece, not the one just laid down. The plan is a
        // copy, so the caller's stays whole.
        plan.pieces.erase(piece);
        child.run(600ms);
        // With a single place, the first drop already fills everything, so there is no middle of
        // play to show.
        if (plan.wanted.size() > 1) child.midPlay();
    }
}

template <class Game>
void play(Child& child, Game& game) {
    const auto check = [&] { child.tap(game.pCheckButton->pDisplayGroup); };
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        const Plan plan = study(game);
        if (game.pIteration == 1) {
            placeWrongPiece(child, plan);
            child.makeMistake(check);
            child.run(600ms);
        }
        // The plan from before the mistake still serves, as `solve` reads where a piece is only
        // when it drags it.
        solve(child, plan);
        check();
        child.run(1s);
        child.expect(game.pGameFinished, "the right answer wins the round");
    }
}

const Autoplayer letters("language.completeword", play<completeword>);
const Autoplayer syllables("language.createwordfromsyllables", play<createwordfromsyllables>);
const Autoplayer numbers("language.dragnumbersyllables", play<dragnumbersyllables>);

}  // namespace
}  // namespace frostfin
