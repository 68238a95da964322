/*
 * Deals a jigsaw's pieces into a scrolling column and moves them between that column and the
 * board. A piece changes its parent on the way, so its position is converted each time, and
 * pInScroll tells on which side it counts. The order in the column is not stored: it is read from
 * the heights of the pieces whenever they are sorted. takeOut() leaves a gap until
 * sortScrollView() is called, while putBack() calls it itself.
 */
#include "specialgames/jigsawpuzzles/tray.h"

#include "core/libs/canvas.h"
#include "core/libs/tablehelper.h"

namespace frostfin::jigsaw {
namespace {

constexpr double kRoomForCoinBar = 100, kMargin = 20;
constexpr double kFootMargin = 12, kPanelBorder = 8;
constexpr Millis kGlideTime = 400ms, kReturnTime = 300ms;

bool compareY(const Piece* a, const Piece* b) {
    return a->image->y < b->image->y;
}

}  // namespace

double trayFoot() {
    return std::min(visibleCanvas().bottom, kCanvas.height) - kFootMargin;
}

// pWindow has to stay declared before pView, which is built from it. The shuffled ids count from
// 1, hence the id - 1.
Tray::Tray(const Ref<Group>& board, const Layout& layout, std::vector<Piece>& pieces)
    : pBoard(board),
      pPieces(pieces),
      pSlotSize(layout.slotSize),
      pScale(layout.trayScale),
      pWindow{layout.trayLeft, visibleCanvas().top + kRoomForCoinBar, layout.trayLeft + layout.trayWidth,
              trayFoot() - kPanelBorder},
      pView(newScrollView(board, pWindow, {kMargin, kMargin})) {
    for (int slot = 1; const int id : unsortedTable(getLength(pieces))) {
        const Ref<Image>& image = pieces[id - 1].image;
        pView->content()->insert(image);
        image->setScale(pScale);
        image->setPosition(slotCentre(slot++));
    }
}

// In the coordinates of the scrolled content: with slots of 100, slot 1 is centred at 50 and slot
// 3 at 250.
Point Tray::slotCentre(int slot) const {
    return {pWindow.width() / 2, (slot - 1) * pSlotSize + pSlotSize / 2};
}

// The pointers lead into the caller's vector, so they hold only while it does not reallocate.
std::vector<Piece*> Tray::getSortedScrollItems() const {
    std::vector<Piece*> waiting;
    for (Piece& piece : pPieces)
        if (piece.pInScroll) waiting.push_back(&piece);
    std::ranges::stable_sort(waiting, compareY);
    return waiting;
}

bool Tray::overlapScrollView(const Piece& piece) const {
    return Rect::around(piece.image->position(), {piece.pRealWidth, piece.pRealHeight}).touches(pWindow);
}

// The board's origin lies to the right of the canvas's, so the piece hops out from under the finger.
void Tray::takeOut(Piece& piece) {
    const Point onCanvas = piece.image->localToContent({}) - canvasOrigin();
    piece.trayGlide.cancel();
    piece.pInScroll = false;
    pBoard->insert(piece.image);
    piece.image->setScale(1);
    piece.image->setPosition(onCanvas);
}

void Tray::putBack(Piece& piece) {
    // Converted while the piece still hangs on its old parent, because localToContent() depends on
    // it.
    piece.image->setPosition(pView->content()->contentToLocal(piece.image->localToContent({})));
    pView->content()->insert(piece.image);
    piece.pInScroll = true;
    piece.pSnapPoint = nullptr;
    // sortScrollView() passes over pieces that are gliding, so they are stopped here to get
    // targets that fit the new order.
    for (Piece& each : pPieces) each.trayGlide.cancel();
    sortScrollView();
}

void Tray::returnToScroll(Piece& piece) {
    // The piece joins the column on arrival; the tray and the piece must both outlive the flight.
    pView->tween(piece.image,
                 {.x = pView->x, .y = pView->y, .time = kReturnTime, .onComplete = [this, &piece] { putBack(piece); }});
}

void Tray::sortScrollView() {
    const std::vector<Piece*> waiting = getSortedScrollItems();
    for (int slot = 1; Piece * piece : waiting) {
        const Point place = slotCentre(slot++);
        if (piece->trayGlide.isActive()) continue;
        piece->trayGlide = pView->tween(
            piece->image, {.x = place.x, .y = place.y, .scale = pScale, .time = kGlideTime, .easing = easing::outQuad});
    }
    fitScrollHeight(getLength(waiting));
}

void Tray::fitScrollHeight(int count) {
    // Leaves half a slot free at the end: five pieces in slots of 100 give a height of 550.
    pView->setScrollHeight(slotCentre(count + 1).y);
    // The view eases back from beyond its new end by itself, unless it would show no piece meanwhile.
    if (const double lowest = -slotCentre(count).y; pView->offset() < lowest) pView->scrollTo(lowest + 2 * pSlotSize);
}

void Tray::moveScrollItemsDown(int index, const std::vector<Piece*>& list) {
    for (int slot = index; slot <= getLength(list); ++slot) moveScrollItemUp(slot + 1, *list[slot - 1]);
}

void Tray::moveScrollItemUp(int index, Piece& piece) {
    pView->tween(piece.image, {.x = slotCentre(index).y, .time = kGlideTime, .easing = easing::outQuad});
}

}  // namespace frostfin::jigsaw
