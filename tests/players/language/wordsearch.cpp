#include "core/booksystem/sceneitems/games/language/crosswords.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "drive/catalogue.h"
#include "engine/data/utf8.h"

namespace frostfin {
namespace {

using language::crosswords;

/// The letters as the grid shows them, by row and column, with the middle of each square; or only those that are not
/// coloured, as the letters of a word found are.
struct SeenGrid {
    std::map<std::pair<int, int>, std::pair<std::string, Point>> squares;

    const std::pair<std::string, Point>* at(int row, int column) const {
        const auto found = squares.find({row, column});
        return found == squares.end() ? nullptr : &found->second;
    }
};

SeenGrid look(crosswords& game, bool onlyWhite = false) {
    SeenGrid grid;
    for (const auto& square : game.pSquares) {
        if (onlyWhite && square.background->tint != kWhite) continue;
        const Point centre = Child::centreOf(square.background);
        grid.squares[{square.cell.row, square.cell.column}] = {square.pLetterObject->text(), centre};
    }
    return grid;
}

/// Where a word is spelt in a straight line, from its first letter to its last.
std::vector<Point> search(const SeenGrid& grid, const std::string& word) {
    const auto letters = utf8::characters(word);
    for (const auto& [cell, square] : grid.squares)
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                if (dr == 0 && dc == 0) continue;
                std::vector<Point> path;
                for (std::size_t i = 0; i < letters.size(); ++i) {
                    const auto seen = grid.at(cell.first + dr * int(i), cell.second + dc * int(i));
                    if (!seen || seen->first != letters[i]) break;
                    path.push_back(seen->second);
                }
                if (path.size() == letters.size()) return path;
            }
    return {};
}

void play(Child& child, crosswords& game) {
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        child.run(500ms);
        if (game.pIteration == 1) child.makeMistake([&] { child.tap(look(game).squares.begin()->second.second); });
        for (std::size_t i = 0; i < game.pWordsToFind.size(); ++i) {
            // A child reads a capital as its small letter in the grid.
            const std::string word = utf8::lower(game.pWordsToFind[i].label->text());
            // A hidden word crosses no other, but letters of a word found may spell another anew.
            auto path = search(look(game, true), word);
            if (path.empty()) path = search(look(game), word);
            child.expect(!path.empty(), "the grid spells " + word);
            child.trace(path, 120ms);
            child.run(400ms);
            if (i == 0) child.midPlay();
        }
        child.waitFor([&] { return child.isGameOver() || game.pGameFinished; }, "the round to end");
    }
}

const Autoplayer autoplayer("language.crosswords", play);

}  // namespace
}  // namespace frostfin
