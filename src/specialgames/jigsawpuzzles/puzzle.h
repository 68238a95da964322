// The jigsaw's board. The child pulls pieces sideways out of the tray and drops them on the outline, where they
// snap to any free place; on its own place a piece stays and pays. The finished picture ends the game.
#pragma once

#include "core/booksystem/sceneitems/games/common/piecetray.h"
#include "core/booksystem/scenelayer.h"
#include "core/libs/instructions/drag.h"
#include "engine/particles/emitter.h"
#include "specialgames/jigsawpuzzles/jigsaw.h"
#include "specialgames/specialgame.h"

namespace frostfin::jigsaw {

struct SnapPoint {
    Point position;  // on the board
    int pId;         // of the piece that belongs here
};

struct Piece {
    int pId;
    Ref<Image> image;
    double pRealWidth, pRealHeight;  // of the box with which it touches the tray
    bool pPlaced = false;
    const SnapPoint* pSnapPoint = nullptr;  // the one it occupies, its own or not
    Handle snapGlide;
};

class puzzle : public SpecialGame {
public:
    puzzle();

    void create() override;
    void destroy() override { cancelAllTweens(); }
    void startGame(std::optional<int> level = {}) override;

    /// Deals the pieces, after fading out those of an earlier deal.
    void nextPuzzle();

    // No button leads to these at present.
    void onBackButton(const std::string& scene);
    void savePuzzle();
    void sendPuzzle();
    /// Pieces are dealt turned, and a tap turns one further.
    bool pRotationMode = false;

    Ref<Group> pBoard;
    std::vector<Piece> pPieces;
    std::vector<SnapPoint> pSnapPoints;
    /// At the left, from the top: the pieces that wait there, shuffled, to be pulled out.
    std::optional<PieceTray> pTray;
    Ref<Image> pReference;

    bool isInTray(const Piece& piece) const { return pTray->holds(piece.image); }
    /// Those in the tray, from the top.
    std::vector<Piece*> trayPieces();

    // No button leads to these either.
    /// Flies the piece to the tray first.
    void returnToScroll(Piece& piece);
    /// These shift pieces of the tray sideways, to open or close a gap at a place, counted from 1.
    void moveScrollItemsDown(int index, const std::vector<Piece*>& list);
    void moveScrollItemUp(int index, Piece& piece);

private:
    void begin() override;
    void leave() override;

    void fitTray();
    void placeBoard();
    void buildFrame();
    void preparePuzzle();
    void buildButtons();
    void nextPuzzleStep2();
    void buildOutline();
    void makePieces();
    void dealIntoTray();
    void showHint();

    Piece& pieceOf(const Ref<DisplayObject>& image);
    void lift(Piece& piece);
    /// True when the board keeps the piece where it lies; false sends it back into the tray.
    bool drop(Piece& piece);
    bool overlapScrollView(const Piece& piece) const;
    void onPieceTap(Piece& piece);

    bool checkSnapPoints(Piece& piece);
    void place(Piece& piece);
    bool checkComplete();
    void startFinishAnimation();
    Ref<Image> newFinishedPicture();

    void onRestartButton();
    void onReferenceButton();
    void toggleReference();

    BoardParams pOrder;
    std::optional<Layout> pLayout;
    scenelayer pLayer;
    Ref<Group> pOutline;
    Ref<Emitter> pStars;
    Ref<instructions::drag> pHint;
    Sound pSparkle, pSnap;
    bool pShowsReference = false;
};

}  // namespace frostfin::jigsaw
