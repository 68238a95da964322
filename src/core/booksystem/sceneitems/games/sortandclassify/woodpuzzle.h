// The wood puzzle: animals cut out of wood lie beside a board with hollows of their shapes, and the child drags each
// into its own. Some loose pieces have no hollow at all; the board is done when every hollow is filled.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/libs/magicmoveobject.h"

namespace frostfin::sortandclassify {

class woodpuzzle : public gameabstract {
public:
    static constexpr double kReach = 100;  // from a piece to its hollow
    static constexpr int kDistractor = -1;
    static constexpr Point kNowhere{100000, 100000};  // a distractor's solution, out of every reach
    static constexpr Millis kSnapTime = 100ms, kHomeTime = 400ms, kBeforeGoodAnswer = 1000ms, kHintDelay = 1000ms;

    struct Piece {
        Ref<MagicMoveObject> group;
        Ref<Image> image;
        Ref<Drag> drag;
        int pId = kDistractor;  // the number of its hollow, from 1
        Point solution;         // where it lies with its picture on its hollow
        Point original;
        Ref<Image> pShadow;
        std::string audioFile;
        bool pPlaced = false;
    };
    struct Silhouette {
        Ref<Image> image;
        int pId = 0;
    };

    woodpuzzle() : gameabstract("sortandclassify.woodpuzzle") {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;

    std::vector<Point> pFinalPositions, pInitPositions;
    std::vector<XmlNode> pItemsXML;    // shuffled once
    int pIndex = 0;                    // of the next item, from round to round
    std::vector<Piece> pPuzzlePieces;  // the real ones first, then those that fit nowhere
    std::vector<Silhouette> pFinalPieces;

private:
    void checkResult() override;
    const XmlNode& nextItem();
    Silhouette newSilhouette(const XmlNode& item, int id, Point place);
    void addPiece(const XmlNode& item, int id, Point home, Point solution);
    void onPieceTouch(std::size_t index);
    void showHint();

    bool pReshuffleStarts = false;
    std::string pItemsPath;
};

}  // namespace frostfin::sortandclassify
