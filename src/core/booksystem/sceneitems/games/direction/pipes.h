// Pipes: a tap in the top-left corner and a trough beyond the right edge, and between them a grid of pipes. The
// child turns pieces a quarter turn at a time; a moment after the last turn the water runs as far as the pieces let
// it, and a round is won when it reaches the trough.
#pragma once

#include "core/booksystem/sceneitems/games/direction/mazepicture.h"
#include "core/booksystem/sceneitems/games/direction/pipegrid.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::direction {

class pipes : public gameabstract {
public:
    struct PieceView {
        Ref<Group> group;  // turned as the piece is
        Ref<Image> pImage, pWater;
        double pCurrentRotation = 0;
        Spot pCell;
    };

    static constexpr Millis kCheckDelay = 750ms;
    static constexpr int kCoinsPerWin = 25;

    pipes() : gameabstract("direction.pipes") {}
    Ref<Group> build(const ItemSource& source) override;

    std::optional<PipeGrid> pMaze;
    Ref<MazePicture> pMazeRepresentation;
    std::vector<PieceView> pPieces;
    Ref<Image> pGrifo, pTrough;
    std::optional<int> pCurrentCheckId;  // of the water that may still run; void once a round is won

private:
    void nextIteration() override;
    void paintMaze();
    void onTapCell(PieceView& piece);
    void startCheck(int id);
    void checkNextCell(Spot cell, Side in, int id);
    void wrongWay();
    void onFinishGame();
    void stopWater();

    Rect pBox;
    Size pPitch;
    Handle pCheckTimer;
    int pWaterChannel = 0;
};

}  // namespace frostfin::direction
