// The operation puzzle: tiles with results cover a picture, and as many tiles carry the operations. The child drags
// each operation onto the tile with its result; the pair goes, and that part of the picture shows.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::maths {

class operationpuzzle : public gameabstract {
public:
    struct Piece {
        Ref<Group> group;  // its origin is the middle of its base
        Ref<simpletext> pText;
        Ref<Drag> drag;  // operations only
        std::size_t pId = 0;
        Point solution;  // where its result lies, for an operation
    };

    operationpuzzle() : gameabstract("maths.opperationpuzzle") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Piece> pDraggablePieces;  // the operations
    std::vector<Piece> pResultPieces;     // the results over the picture, by id
    Ref<Image> pPuzzleBackground;
    int pCurrentPiece = 1;  // 1 + the pairs made

private:
    void nextIteration() override;
    Piece newPiece(const std::string& text, Point place, std::size_t id);
    void addOperation(const std::string& text, Point home, Point solution, std::size_t id);
    void onPieceDrop(Piece& piece);
    void uncover(Piece& piece);
    void showPicture();

    std::vector<Point> pInitialPositions, pFinalPositions;
    std::vector<XmlNode> pXMLBackgrounds;
    std::size_t pBackgroundCursor = 0;
};

}  // namespace frostfin::maths
