/*
 * Finds a word whose length suits the current puzzle, cuts it into letters and deals them in a
 * mixed order into a horizontal SlotRow. An order is a list of indexes into the letters, and
 * pPuzzlePieces keeps the letters in spelling order so that these indexes also pick the pieces.
 * After a drop the letters are read back from the row and compared with pSolution in capitals.
 * build filters the dictionary for all puzzles together, and nextFittingWord filters again for the
 * puzzle being played, with pIndex carrying on from round to round.
 */
#include "core/booksystem/sceneitems/games/language/sortwords.h"

#include <numeric>
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "engine/base/log.h"

#include "engine/data/utf8.h"

namespace frostfin::language {
namespace {

const ItemRegistration<sortwords> registration("language.sortwords");

constexpr double kRowMiddle = 666, kRowY = 540;
constexpr double kHeldScale = 1.1, kHeldAlpha = 0.6;

std::string spelled(const std::vector<std::string>& letters, const std::vector<std::size_t>& order) {
    std::string word;
    // The letters C, A, T in the order 2, 0, 1 give TCA. Capitals make the comparison blind to
    // case.
    for (const std::size_t place : order) word += letters[place];
    return utf8::upper(word);
}

}  // namespace

bool canBeShuffled(const std::string& word, std::size_t fewest, std::size_t most) {
    const auto letters = utf8::characters(utf8::upper(word));
    // One letter alone can never be mixed, so the lower limit is at least 2 whatever the caller
    // asks for. Some letter must also differ from the first: OTTO passes and AAA does not. An
    // empty word fails at the length.
    return letters.size() >= std::max<std::size_t>(fewest, 2) && letters.size() <= most &&
           std::ranges::any_of(letters, [&](const std::string& letter) { return letter != letters.front(); });
}

// A shuffle is never the order itself, but equal letters may still spell the word.
std::optional<std::vector<std::size_t>> shuffleLetters(const std::vector<std::string>& letters, Random& random) {
    std::vector<std::size_t> order(letters.size());
    std::iota(order.begin(), order.end(), 0);
    const std::string word = spelled(letters, order);
    order = unsortTable(order, random);
    // For ABA the order 2, 1, 0 spells ABA again; the empty result tells the caller to try another
    // deal.
    if (spelled(letters, order) == word) return {};
    return order;
}

std::vector<std::size_t> neighboursSwapped(const std::vector<std::string>& letters) {
    std::vector<std::size_t> order(letters.size());
    std::iota(order.begin(), order.end(), 0);
    // Takes the first pair that differs: for AAB the pair at 0 is equal, so 1 and 2 change places
    // and the order becomes 0, 2, 1, which spells ABA. A single letter or an empty list has no
    // pair and reaches the throw.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        if (letters[i] != letters[i + 1]) {
            std::swap(order[i], order[i + 1]);
            return order;
        }
    throw std::invalid_argument("a word of one letter over and over cannot be shuffled");
}

Ref<Group> sortwords::build(const ItemSource& source) {
    beforeBuild(source);
    for (const char* needed : {"squarebg", "textstyle", "statementimage"}) pItemXML.required(needed);
    pColors = colorsOf(pItemXML.required("textstyle"));
    // Only words that some puzzle can deal, so that the search for the next one always ends.
    std::vector<std::pair<std::size_t, std::size_t>> windows;
    // Each puzzle adds its own span of lengths, and a limit that it leaves out takes the usual
    // value. A word is kept if it fits any of the spans, so one kept for a later puzzle may not
    // suit the current one.
    for (const XmlNode& puzzle : pItemXML.children("puzzles", "puzzle"))
        windows.emplace_back(puzzle.integer("minletters").value_or(kFewestLetters),
                             puzzle.integer("maxletters").value_or(kMostLetters));
    if (windows.empty()) windows.emplace_back(kFewestLetters, kMostLetters);
    // The filter refers to the local windows, so it must not outlive this call. Only the items of
    // the pool are stored, not the pool itself.
    pDiccionary = newWordPool({.hasImage = true}, [&windows](const Word& word) {
                      return std::ranges::any_of(windows, [&word](const auto& window) {
                          return canBeShuffled(word.word, window.first, window.second);
                      });
                  }).items();
    return pDisplayGroup;
}

std::optional<Word> sortwords::nextFittingWord() {
    const auto fewest = static_cast<std::size_t>(
        pCurrentPuzzle ? pCurrentPuzzle->integer("minletters").value_or(kFewestLetters) : kFewestLetters);
    const auto most = static_cast<std::size_t>(
        pCurrentPuzzle ? pCurrentPuzzle->integer("maxletters").value_or(kMostLetters) : kMostLetters);
    // Looks at each entry once at most, starting where the last search stopped: with 5 words and
    // pIndex at 4 it tries 4, 0, 1, 2, 3. With an empty dictionary the body never runs, so there
    // is no division by zero.
    for (std::size_t tried = 0; tried < pDiccionary.size(); ++tried) {
        const Word& word = pDiccionary[pIndex++ % pDiccionary.size()];
        if (canBeShuffled(word.word, fewest, most)) return word;
    }
    logLine("No word has {} to {} letters", fewest, most);
    return {};
}

void sortwords::nextIteration() {
    beforeNextIteration();
    if (pRow) pRow->clear();
    pPuzzlePieces.clear();
    // The picture lies in pRoundGroup and goes with it. The letter pieces lie in pGameGroup and
    // are handled through the row.
    discard(pRoundGroup);
    pRoundGroup = newGroup(pGameGroup);
    // A deal that spells the word already gives way to the next word, uncounted and unspoken. After a whole turn of
    // such deals, which can hardly happen, two different neighbours change places instead.
    std::optional<Word> word;
    std::vector<std::string> letters;
    std::optional<std::vector<std::size_t>> order;
    for (std::size_t deals = 0; !order; ++deals) {
        word = nextFittingWord();
        if (!word) return;
        letters = utf8::characters(word->word);
        // With 20 words in the dictionary, deals 0 to 19 shuffle and deal 20 swaps neighbours.
        // neighboursSwapped throws on equal letters, which canBeShuffled has already ruled out.
        order = deals < pDiccionary.size() ? shuffleLetters(letters) : neighboursSwapped(letters);
    }
    // The pieces keep the case of the dictionary, so isFinished has to raise the shown word to
    // capitals before it compares.
    pSolution = utf8::upper(word->word);
    pStatementImage = newWordPicture(pRoundGroup, *word, pItemXML.required("statementimage").position());

    const XmlNode background = pItemXML.required("squarebg");
    for (const std::string& letter : letters) {
        const Ref<Group> piece = newGroup(pGameGroup);
        newPicture(background, piece);
        newLabel(piece, pItemXML.required("textstyle"), letter, {}, rng().pick(pColors));
        pPuzzlePieces.push_back({piece, letter});
    }
    const double width = background.requiredNumber("width"), count = static_cast<double>(letters.size());
    std::vector<Point> slots;
    // The slots are centres of pieces that touch each other. Four letters with a width of 100
    // stand at 666 - 200 + 50 = 516, then 616, 716 and 816.
    for (std::size_t k = 0; k < letters.size(); ++k)
        slots.push_back({kRowMiddle - count * width / 2 + static_cast<double>(k) * width + width / 2, kRowY});
    std::vector<Ref<DisplayObject>> dealt;
    for (const std::size_t place : *order) dealt.push_back(pPuzzlePieces[place].group);
    pRow = std::make_unique<SlotRow>(*this, slots,
                                     SlotRow::Rules{.reorder = Reorder::insert,
                                                    .axis = SlotRow::Axis::horizontal,
                                                    .onDrop = [this] { onDrop(); },
                                                    .heldScale = kHeldScale,
                                                    .heldAlpha = kHeldAlpha,
                                                    .glideTime = kGlide});
    pRow->deal(dealt);
    speak(*word);
}

std::string sortwords::shownWord() const {
    std::string word;
    // Every object in the row must come from pPuzzlePieces, as the found piece is used without a
    // check.
    for (const auto& object : pRow->order()) word += std::ranges::find(pPuzzlePieces, object, &Piece::group)->pLetter;
    return word;
}

// Equal letters can stand for each other.
bool sortwords::isFinished() const {
    // There is no row before the first round is dealt, and that counts as unfinished.
    return pRow && utf8::upper(shownWord()) == pSolution;
}

void sortwords::onDrop() {
    playSound("snap");
    if (!isFinished()) return;
    // Closed at once, because goodAnswer comes only after a pause and a drop in between would
    // start the ending a second time.
    closeInput();
    endIterationAnimation();
    pTimer = after(kBeforeGoodAnswer, [this] { goodAnswer(); });
}

void sortwords::endIterationAnimation() {
    Millis delay = 0ms;
    for (const auto& object : pRow->order()) {
        delay += kStarStagger;
        // The pieces are children of pGameGroup, so their position can be used for a burst in that
        // group as it is. Each callback holds its own Ref to the piece.
        after(delay, [this, object] { starBurst(pGameGroup, object->position()); });
    }
    playSound("completed");
}

}  // namespace frostfin::language
