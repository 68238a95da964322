// Sort the letters: the letters of a pictured word lie shuffled in a row, and the child drags them along it until
// they spell the word again. The word is spoken at every deal.
#pragma once

#include "core/booksystem/sceneitems/games/common/slotrow.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/words.h"

namespace frostfin::language {

/// Whether the word can be dealt out of order in a row of so many letters: it fits and has two different letters.
bool canBeShuffled(const std::string& word, std::size_t fewest, std::size_t most);
/// A shuffle of the letters' places, the order in which they are dealt; absent when it spells the word all the same.
std::optional<std::vector<std::size_t>> shuffleLetters(const std::vector<std::string>& letters, Random& random = rng());
/// The letters in their order but for the first two neighbours that differ, which change places.
std::vector<std::size_t> neighboursSwapped(const std::vector<std::string>& letters);

class sortwords : public gameabstract {
public:
    static constexpr std::size_t kFewestLetters = 3, kMostLetters = 7;
    static constexpr Millis kBeforeGoodAnswer = 1000ms, kStarStagger = 150ms, kGlide = 100ms;

    struct Piece {
        Ref<Group> group;
        std::string pLetter;
    };

    sortwords() : gameabstract("language.sortwords") {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;

    std::vector<Word> pDiccionary;  // shuffled once; the deal goes round it
    std::size_t pIndex = 0;
    std::string pSolution;
    Ref<Image> pStatementImage;
    std::vector<Piece> pPuzzlePieces;  // in the word's order
    std::unique_ptr<SlotRow> pRow;

    /// The letters from the left, as the row shows them.
    std::string shownWord() const;
    bool isFinished() const;

private:
    std::optional<Word> nextFittingWord();
    void onDrop();
    void endIterationAnimation();

    Ref<Group> pRoundGroup;
    std::vector<Color> pColors;
};

}  // namespace frostfin::language
