// The block puzzle: a board tiled with blocks of four cells has a few of them taken out, and the child drags them
// back from the tray beside it into their holes. A full board pays and the next one follows.
#pragma once

#include "core/booksystem/sceneitems/games/common/drag.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/sortandclassify/tetrominoes.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"

namespace frostfin::sortandclassify {

class tangramtetris : public gameabstract {
public:
    static constexpr int kCoinsPerBoard = 25;
    static constexpr Millis kLoading = 500ms, kHintDelay = 1000ms, kBackToTray = 200ms;
    static constexpr double kTrayAlpha = 0.8;
    /// A piece in the tray answers a finger this far round it, so that a thin bar is easy to catch.
    static constexpr double kLeastGrip = 90;

    struct Piece {
        Ref<Group> group;  // its origin is the middle of the top-left cell of its shape
        std::vector<Ref<Image>> pCells;
        Ref<Shape> pGrip;   // what a finger takes it by
        Size pGripOnBoard;  // the grip's scale there, which fits its cells
        int type = 0;
        std::optional<tetrominoes::Cell> pPlace;  // the board cell under its top-left corner, while it lies there
        Point pOriginal;                          // in the tray
        double pInitScale = 1;
        Ref<Drag> drag;
    };

    tangramtetris();
    Ref<Group> build(const ItemSource& source) override;

    std::vector<tetrominoes::Shape> pPossiblePieces;  // a shape's type is its place here, from 1
    std::vector<tetrominoes::StoredBoard> pPuzzlesDB;
    tetrominoes::Board pPuzzle;
    /// Its origin is the middle of the board's top-left cell; the cells lie one cell size apart.
    Ref<Group> pPuzzleRepresentation;
    std::vector<std::vector<Ref<DisplayObject>>> pBoardCells;  // grey blocks, and hidden squares for the holes
    std::vector<Piece> pPieces;
    Ref<Group> pLoadingOverlay;
    double pCellSize = 0;

private:
    void nextIteration() override;
    void nextIteration2();
    void checkResult() override;
    void paintPuzzle(Point centre);
    Ref<Image> paintCell(const std::string& color, const Ref<Group>& parent);
    void createPiece(int type, Point place, double scale);
    void onLift(std::size_t piece);
    void onDrop(std::size_t piece);
    std::optional<tetrominoes::Cell> tryToPlaceToBoard(const Piece& piece) const;
    void showHint(Point board);

    XmlNode pPieceBase;
    std::string pBoardColor;  // of the cells that are fixed, and of the pieces once the board is full
    std::vector<Point> pTrayPlaces;
    double pTrayScale = 1;
};

}  // namespace frostfin::sortandclassify
