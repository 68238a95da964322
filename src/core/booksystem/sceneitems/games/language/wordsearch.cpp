/*
 * Picks words from a cycle, hides them in a grid by random trial and fills the squares left over.
 * An empty string marks a free square throughout, so the filling has to come after hideWords: once
 * filled, a grid has no room for a word. Lengths are counted in characters rather than bytes, and
 * the random draws all come from the Random passed in.
 */
#include "core/booksystem/sceneitems/games/language/wordsearch.h"

#include "core/libs/tablehelper.h"
#include "engine/data/utf8.h"

namespace frostfin::language {
namespace {

// Gives the cells the word would cover, or nothing when one lies outside or is taken. A taken
// square refuses even the same letter, which is why words never cross. With 5 columns, 3 letters
// from column 3 going right need columns 3, 4 and 5, so they do not fit.
std::optional<std::vector<Cell>> fit(const WordGrid& grid, std::size_t length, Cell start, Direction direction) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < length; ++i) {
        const Cell cell{start.row + direction.row * static_cast<int>(i),
                        start.column + direction.column * static_cast<int>(i)};
        // The bounds are tested first, because at() indexes the rows and columns unchecked.
        if (cell.row < 0 || cell.row >= grid.rows || cell.column < 0 || cell.column >= grid.columns ||
            !grid.at(cell).empty())
            return {};
        cells.push_back(cell);
    }
    return cells;
}

/// Tries every start cell, in a fresh order, and at each every direction.
bool placeWord(WordGrid& grid, const std::string& word, const std::vector<Direction>& directions, Random& random) {
    std::vector<Cell> starts;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) starts.push_back({row, column});
    // One square a character: a Cyrillic letter is two bytes in UTF-8 but takes a single square.
    const auto letters = utf8::characters(word);
    for (const Cell start : unsortTable(starts, random))
        for (const Direction direction : unsortTable(directions, random))
            if (const auto cells = fit(grid, letters.size(), start, direction)) {
                for (std::size_t i = 0; i < letters.size(); ++i)
                    grid.letters[(*cells)[i].row][(*cells)[i].column] = letters[i];
                grid.words.push_back({word, *cells});
                return true;
            }
    return false;
}

}  // namespace

std::vector<Direction> directionsOf(bool diagonal, bool reverse) {
    std::vector<Direction> directions{{1, 0}, {0, 1}};
    if (diagonal) directions.insert(directions.end(), {{1, 1}, {1, -1}});
    // The count is read before the loop, since the loop makes the list longer; with the live size
    // it would go on adding opposites of opposites. Two directions become four, and four become
    // eight.
    if (reverse)
        for (std::size_t i = 0, count = directions.size(); i < count; ++i)
            directions.push_back({-directions[i].row, -directions[i].column});
    return directions;
}

WordGrid hideWords(std::vector<std::string> words, int rows, int columns, const std::vector<Direction>& directions,
                   Random& random) {
    const auto empty = [&] {
        return WordGrid{rows, columns, {}, std::vector(rows, std::vector<std::string>(columns))};
    };
    // Each attempt starts on an empty grid and stops at the first word that finds no place. Three
    // words thus get at most 150 attempts: 50 with all three, 50 with the first two and 50 with
    // the first alone.
    for (; !words.empty(); words.pop_back())
        for (int attempt = 0; attempt < kPlacementAttempts; ++attempt) {
            WordGrid grid = empty();
            if (std::ranges::all_of(words, [&](const auto& word) { return placeWord(grid, word, directions, random); }))
                return grid;
        }
    return empty();
}

void fillEmptySquares(WordGrid& grid, const std::vector<std::string>& alphabet, Random& random) {
    for (auto& row : grid.letters)
        for (auto& letter : row)
            if (letter.empty()) letter = random.pick(alphabet);
}

std::vector<std::string> fillAlphabet(const std::string& language) {
    if (language == "ru") return explode("а,б,в,г,д,е,ё,ж,з,и,й,к,л,м,н,о,п,р,с,т,у,ф,х,ц,ч,ш,щ,ъ,ы,ь,э,ю,я", ",");
    std::vector<std::string> letters;
    for (char letter = 'a'; letter <= 'z'; ++letter) letters.emplace_back(1, letter);
    return letters;
}

// The cursor belongs to the caller and only grows, so the next call goes on where this one
// stopped. With the cycle cat, elephant, dog, the cursor at 1, a count of 2 and a maxLength of 5,
// elephant is skipped, dog and cat are picked, the result is 2, 0 and the cursor ends at 4. An
// empty cycle never enters the loop, so there is no division by zero.
std::vector<std::size_t> pickWords(const std::vector<std::string>& cycle, std::size_t& cursor, std::size_t count,
                                   std::size_t maxLength) {
    std::vector<std::size_t> picked;
    for (std::size_t sinceLast = 0; picked.size() < count && sinceLast < cycle.size(); ++sinceLast) {
        const std::size_t index = cursor++ % cycle.size();
        if (utf8::length(cycle[index]) > maxLength) continue;
        picked.push_back(index);
        // The largest value wraps to 0 at the loop's own increment; a plain 0 would become 1 and
        // cut the next turn short by one word.
        sinceLast = static_cast<std::size_t>(-1);  // counts again from the next
    }
    return picked;
}

}  // namespace frostfin::language
