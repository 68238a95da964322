/*
 * Matches dragged pieces to blanks. Lifting a piece frees its blank, and dropping it seats it in a
 * free blank nearby or sends it home. Any piece may sit in any free blank until judge() compares
 * the ids and sends the wrong ones back. Blanks hold copies of the Piece records, so a seated
 * piece is recognised by its object.
 */
#include "core/booksystem/sceneitems/games/common/dragtoblank.h"

#include "core/booksystem/libs/globalfunctions.h"

namespace frostfin {
namespace {

constexpr double kSnapDistance = 150;
constexpr Millis kCopyHomeTime = 200ms;

}  // namespace

DragToBlank::Piece DragToBlank::addPiece(const Ref<DisplayObject>& object, std::string id) {
    // The rules capture the object and look its record up when they run, since records move when
    // the list grows or is pruned. They also capture this board, which must outlive the drags.
    const DragRules rules{.isOpen = pRules.isOpen,
                          .onLift = [this, object] { unseat(object); },
                          .onDrop = [this, object] { drop(pieceOf(object)); },
                          .onAbort = [this, object] { sendHome(pieceOf(object)); },
                          .owner = pRules.owner};
    // Drops the records of pieces already off the screen, such as copies that vanished at home, so
    // the list does not grow with each one.
    std::erase_if(pPuzzlePieces, [](const Piece& piece) { return piece.object->isRemoved(); });
    pPuzzlePieces.push_back({object, makeLiftable(object, rules, pRules.pivot), std::move(id)});
    return pPuzzlePieces.back();
}

void DragToBlank::clear() {
    for (const Blank& blank : std::exchange(pBlanks, {})) blank.image->removeSelf();
    for (const Piece& piece : std::exchange(pPuzzlePieces, {})) piece.object->removeSelf();
}

const DragToBlank::Piece& DragToBlank::pieceOf(const Ref<DisplayObject>& object) const {
    // The object must be in the list, as the result is not checked. The reference holds only until
    // addPiece() or clear() changes the list.
    return *std::ranges::find(pPuzzlePieces, object, &Piece::object);
}

void DragToBlank::unseat(const Ref<DisplayObject>& object) {
    for (Blank& blank : pBlanks)
        if (blank.pItem && blank.pItem->object == object) blank.pItem.reset();
}

// The free blank that lies most squarely under the piece; failing that, the first one within reach.
DragToBlank::Blank* DragToBlank::blankFor(const Ref<DisplayObject>& object) {
    const auto distanceTo = [&](const Blank& blank) { return distance(blank.image->position(), object->position()); };
    Blank *under = nullptr, *withinReach = nullptr;
    for (Blank& blank : pBlanks) {
        // An occupied blank is passed over, so a drop never displaces a seated piece.
        if (blank.pItem) continue;
        if (objectsOverlap(object, blank.image) && (!under || distanceTo(blank) < distanceTo(*under))) under = &blank;
        if (!withinReach && distanceTo(blank) < kSnapDistance) withinReach = &blank;
    }
    // Overlap alone is not enough. If the nearest overlapped blank is 160 away, it loses to a free
    // one 140 away that the piece does not touch; with none below 150 the result is null and the
    // piece goes home.
    return under && distanceTo(*under) < kSnapDistance ? under : withinReach;
}

void DragToBlank::drop(const Piece& piece) {
    Blank* const blank = blankFor(piece.object);
    if (!blank) return sendHome(piece);
    // Seated before onSnap runs, so a judge() called from there counts this piece.
    blank->pItem = piece;
    piece.drag->glideTo(blank->image->position());
    if (blank->onSnap) blank->onSnap();
}

void DragToBlank::sendHome(const Piece& piece) const {
    if (pRules.piecesAreCopies)
        piece.drag->goHomeAndVanish(kCopyHomeTime);
    else
        piece.drag->goHome();
}

bool DragToBlank::judge() {
    // The blank is emptied as its piece leaves, so a wrong piece also makes the result below
    // false. With ids a and b filled by a and c, c goes home, its blank is free again and the
    // answer is false.
    for (Blank& blank : pBlanks)
        if (blank.pItem && blank.pItem->pId != blank.pId) sendHome(*std::exchange(blank.pItem, std::nullopt));
    return std::ranges::all_of(pBlanks, [](const Blank& blank) { return blank.pItem.has_value(); });
}

void DragToBlank::hideFilledBlanks() {
    // The pieces stay seated though hidden, so judge() still counts them.
    for (const Blank& blank : pBlanks)
        if (blank.pItem) blank.image->isVisible = blank.pItem->object->isVisible = false;
}

}  // namespace frostfin
