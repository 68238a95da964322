// Bees to flowers: three bees carry a word, one of its syllables and one letter of that syllable, and three flowers
// show the word with that part missing. The child flies each bee to the flower that it completes.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/words.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::language {

/// What the three flowers show: the word with, in turn, the whole word, the syllable and the letter left out.
struct BeeRound {
    std::array<std::string, 3> carried;  // the word, the syllable, the letter
    std::array<std::string, 3> gapped;
};

/// A syllable of two or more letters, and one of its letters, drawn with equal chances. The word must have one.
BeeRound dealBeeRound(const Word& word, Random& random = rng());
/// Whether the word has a syllable of two or more letters.
bool hasLongSyllable(const Word& word);

class letterwordsyllable : public gameabstract {
public:
    static constexpr int kBees = 3;
    static constexpr double kReach = 200;
    static constexpr Millis kWrongPause = 300ms, kBeforeGoodAnswer = 2500ms, kFlyOff = 500ms, kHome = 400ms;

    struct Bee {
        Ref<Group> group;  // about the bee's middle
        Ref<Skeleton> pImage;
        Ref<Group> plate;  // the board that the bee carries on a thread, with its text on it
        Ref<simpletext> pText;
        int pId = 0;  // 1 carries the word, 2 the syllable, 3 the letter
    };
    struct Flower {
        Ref<Group> group;  // on its foot
        /// The word on the flower's board, left to right: runs of letters, and a dashed slot for each missing one.
        Ref<Group> row;
        Ref<DisplayObject> spot;  // where a bee lands on it
        int pId = 0;
    };

    letterwordsyllable() : gameabstract("language.letterwordsyllable"), pBoard(*this, rules()) {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;

    WordPool pDiccionary;
    std::vector<Point> pPositions;
    std::vector<Bee> pPuzzlePieces;
    std::vector<Flower> pBlanks;
    std::optional<Word> pWord;

private:
    DropTargets::Rules rules();
    void clearRound();
    void addFlower(int id, double x, const std::string& gapped);
    void write(Flower& flower, const std::string& gapped);
    void addBee(int id, Point home, const std::string& carried);
    void onArrival(DropTargets::Piece& piece);

    DropTargets pBoard;
    Ref<Group> pRoundGroup;
};

}  // namespace frostfin::language
