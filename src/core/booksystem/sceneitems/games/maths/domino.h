// Domino: a chain of pieces is begun in its row, and the child drags, place by place, the piece whose left half
// shows what the right half before it shows.
#pragma once

#include "core/booksystem/sceneitems/games/common/drag.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::maths {

class domino : public gameabstract {
public:
    struct Piece {
        Ref<Group> group;
        Ref<Image> leftHalf, rightHalf;  // the pictures of its two values
        int pLeft = 0, pRight = 0;
        std::size_t index = 0;  // in the chain
        bool pPlaced = false;
        Ref<Drag> drag;  // absent on a piece that lies in place from the start
    };

    domino() : gameabstract("maths.domino") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Point> pFinalPositions, pInitialPositions;
    std::vector<Piece> pPuzzlePieces;  // in chain order
    std::size_t pCurrentPiece = 0;     // the place to fill next, from 0

private:
    void nextIteration() override;
    void checkResult() override;
    void clearPieces();
    void createPuzzlePieces(const XmlNode& puzzle);
    Piece createPieceObj(int left, int right, std::size_t index, const XmlNode& dots);
    void onPieceDrop(Piece& piece);
    void place(Piece& piece);
    void itemEndAnimation(const Piece& piece, Millis delay);
};

}  // namespace frostfin::maths
