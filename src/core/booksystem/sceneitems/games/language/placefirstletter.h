// First letter: a pictured word is written with its first letter set apart, and the child drags the piece that shows
// that letter, from among a few, onto it.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/words.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::language {

/// The letters that the pieces show: the word's first letter first, then the others of the list, shuffled, each
/// once. As many as there are places, or fewer when the list is short.
std::vector<std::string> firstLetterOptions(const std::string& first, const std::vector<std::string>& letters,
                                            std::size_t places, Random& random = rng());

class placefirstletter : public gameabstract {
public:
    static constexpr double kReach = 150;
    static constexpr Millis kWrongPause = 1000ms, kBeforeGoodAnswer = 1500ms, kHome = 400ms;
    static constexpr double kFirstLetterRise = 25;
    static constexpr double kSlotGap = 6;  // between the first letter's slot and the rest of the word

    placefirstletter() : gameabstract("language.placefirstletter"), pBoard(*this, rules()) {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;

    WordPool pDiccionary;
    std::vector<Point> pPositions;
    Ref<Image> pObjectImage;
    Ref<Group> pText;  // the written word; the first letter's slot ends at its origin
    Ref<simpletext> pFirstLetter, pRest;
    std::string pSolution;  // the first letter
    std::optional<Word> pWord;

    const DropTargets& board() const { return pBoard; }

private:
    DropTargets::Rules rules();
    void writeWord(const Word& word, Color color);
    void dealPieces(const std::vector<std::string>& options, const std::vector<Color>& colors);
    void onRightDrop(DropTargets::Piece& piece);

    DropTargets pBoard;
    Ref<Group> pRoundGroup;
    std::vector<std::string> pLetters;
    std::vector<Color> pColors;
};

}  // namespace frostfin::language
