// The jigsaw's board. The child pulls pieces sideways out of the tray and drops them on the outline, where they
// snap to any free place; on its own place a piece stays and pays. The finished picture ends the game.
#pragma once

#include "core/booksystem/scenelayer.h"
#include "core/libs/instructions/drag.h"
#include "engine/particles/emitter.h"
#include "specialgames/jigsawpuzzles/tray.h"
#include "specialgames/specialgame.h"

namespace frostfin::jigsaw {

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
    std::optional<Tray> pTray;
    Ref<Image> pReference;

private:
    void begin() override;
    void leave() override;

    void fitTray();
    void preparePuzzle();
    void buildButtons();
    void nextPuzzleStep2();
    void buildOutline();
    void makePieces();
    void showHint();

    void onPieceTouch(Piece& piece, const Touch& touch);
    void grab(Piece& piece, const Touch& touch);
    void pullOrScroll(Piece& piece, const Touch& touch);
    void carry(Piece& piece, const Touch& touch);
    void drop(Piece& piece);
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
