// A jigsaw's pieces, and the column at the left in which they wait, one below the other, to be pulled out.
#pragma once

#include "engine/widgets/scrollview.h"
#include "specialgames/jigsawpuzzles/jigsaw.h"

namespace frostfin::jigsaw {

/// Where the tray's panel ends, on the canvas: above the lower edge of what the screen shows, and never below the
/// canvas itself.
double trayFoot();

struct SnapPoint {
    Point position;  // on the board
    int pId;         // of the piece that belongs here
};

struct Piece {
    int pId;
    Ref<Image> image;
    double pRealWidth, pRealHeight;  // of the box with which it touches the tray
    bool pInScroll = true, pPlaced = false;
    const SnapPoint* pSnapPoint = nullptr;  // the one it occupies, its own or not

    Point pDirection, pLastPosition, dragOffset;  // of the touch that holds it
    Handle trayGlide, snapGlide;
};

class Tray {
public:
    /// The pieces stay the caller's. They are dealt into the tray, shuffled.
    Tray(const Ref<Group>& board, const Layout& layout, std::vector<Piece>& pieces);
    Tray(const Tray&) = delete;
    ~Tray() { pView->removeSelf(); }

    const Ref<ScrollView>& view() const { return pView; }
    /// From the top.
    std::vector<Piece*> getSortedScrollItems() const;
    /// For a piece on the board.
    bool overlapScrollView(const Piece& piece) const;

    /// Puts the piece on the board, at its full size.
    void takeOut(Piece& piece);
    /// The height at which it was dropped decides its place among the others.
    void putBack(Piece& piece);
    /// Flies the piece to the tray first.
    void returnToScroll(Piece& piece);
    /// Closes the gaps.
    void sortScrollView();

    // These shift pieces sideways, to open or close a gap at a slot, counted from 1.
    void moveScrollItemsDown(int index, const std::vector<Piece*>& list);
    void moveScrollItemUp(int index, Piece& piece);

private:
    Point slotCentre(int slot) const;
    void fitScrollHeight(int count);

    Ref<Group> pBoard;
    std::vector<Piece>& pPieces;
    double pSlotSize, pScale;
    Rect pWindow;  // on the board
    Ref<ScrollView> pView;
};

}  // namespace frostfin::jigsaw
