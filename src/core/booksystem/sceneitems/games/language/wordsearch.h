// The rules of the word search apart from the screen: which words are dealt, where each is hidden in the grid, and
// the letters that fill the rest. Every draw here ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace frostfin::language {

struct Cell {
    int row = 0, column = 0;  // from 0
    bool operator==(const Cell&) const = default;
};

/// A step from one letter of a word to the next.
struct Direction {
    int row = 0, column = 0;
    bool operator==(const Direction&) const = default;
};

/// Down and right; with diagonals down-right and down-left; with reversal the opposites of all those, after them.
std::vector<Direction> directionsOf(bool diagonal, bool reverse);

/// The words in the order dealt, each with its cells from its first letter to its last.
struct HiddenWord {
    std::string word;
    std::vector<Cell> cells;
};

struct WordGrid {
    int rows = 0, columns = 0;
    std::vector<HiddenWord> words;
    std::vector<std::vector<std::string>> letters;  // empty where no word lies

    const std::string& at(Cell cell) const { return letters[cell.row][cell.column]; }
};

inline constexpr int kPlacementAttempts = 50;

/// Hides the words without crossing, each in one of the directions. When a deal of all of them fails so many times,
/// the last word is left out and the rest dealt again; so the grid may hold fewer words than asked, even none.
WordGrid hideWords(std::vector<std::string> words, int rows, int columns, const std::vector<Direction>& directions,
                   Random& random);

/// Fills every empty square with a letter of the alphabet.
void fillEmptySquares(WordGrid& grid, const std::vector<std::string>& alphabet, Random& random);

/// The letters of the filling: a to z, or the Russian alphabet.
std::vector<std::string> fillAlphabet(const std::string& language);

/// Takes up to `count` words from a cycle, at the cursor and on, that are no longer than `maxLength` letters. It
/// stops after a whole turn of the cycle that gave nothing, so it may give fewer; a word may come twice when the
/// cycle is short.
std::vector<std::size_t> pickWords(const std::vector<std::string>& cycle, std::size_t& cursor, std::size_t count,
                                   std::size_t maxLength);

}  // namespace frostfin::language
