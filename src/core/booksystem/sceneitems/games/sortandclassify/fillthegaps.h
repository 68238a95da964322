// Fill the gaps: a picture has holes cut into it, and the child drags each loose piece into the hole of its shape.
// Either every piece is judged the moment it is let go, or, with a check button, pieces may sit in any free hole
// until the button judges the whole picture. Some pieces may start in their holes already.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/libs/magicmoveobject.h"

namespace frostfin::sortandclassify {

class fillthegaps : public gameabstract {
public:
    static constexpr double kReach = 100;         // from a piece to its own gap, judged at once
    static constexpr double kCheckedReach = 200;  // from a piece to the nearest gap, judged by the button
    static constexpr Millis kSnapTime = 100ms, kHomeTime = 400ms, kWrongPause = 100ms, kBeforeGoodAnswer = 1000ms,
                            kHintDelay = 1000ms;
    static constexpr std::size_t kNoGap = SIZE_MAX;

    struct Piece {
        Ref<MagicMoveObject> group;
        Ref<Drag> drag;  // none for a piece that starts in its gap
        Point solution;  // the centre of its own gap
        Point original;  // where it waits
        double initScale = 1;
        bool solved = false;               // in its gap for good
        bool pEmpty = true;                // its gap holds no piece
        std::size_t pPlacedInto = kNoGap;  // the piece whose gap it sits in
        std::string pAudioFile;
    };

    fillthegaps() : gameabstract("sortandclassify.fillthegaps") {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;

    /// The check button judges the board, rather than each drop its piece.
    bool isCheckMode() const { return static_cast<bool>(pCheckButton); }

    std::vector<Piece> pPuzzlePieces;  // in the order of the puzzle's items
    Ref<DisplayObject> pPuzzleBase;
    int pNumPieces = 0;
    int pCurrentPiece = 1;  // 1 + the pieces in their gaps
    std::vector<Point> pPositions;

private:
    void checkResult() override;
    /// The puzzle's pieces in the player's language, when it has them.
    std::vector<XmlNode> piecesOf(const XmlNode& puzzle) const;
    void createPuzzlePieces(const std::vector<XmlNode>& items, double initScale);
    void startInPlace(Piece& piece, std::size_t index);
    void makeLoose(std::size_t index, Point home);
    void showHint();
    void onLift(std::size_t index);
    void onPieceTouch(std::size_t index);
    void onPieceTouchWithCheck(std::size_t index);
    /// The gap whose centre is nearest to the piece, the first of equals.
    std::size_t nearestGap(const Piece& piece) const;
    void seat(std::size_t index, std::size_t gap);
    void unseat(Piece& piece);
    void sendHome(Piece& piece);
};

}  // namespace frostfin::sortandclassify
