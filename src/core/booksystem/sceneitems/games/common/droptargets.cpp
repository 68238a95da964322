/*
 * Keeps track of which piece sits on which target, and carries pieces between held, seated and
 * home. The callbacks of each piece's drag drive it: a lift gives up the old seat, a move reports
 * the target that would take the piece, and a drop finds a target, asks for a verdict and seats
 * the piece or sends it home. Piece::seat and Target::held mirror each other, so here both change
 * only in seat() and unseat().
 */
#include "core/booksystem/sceneitems/games/common/droptargets.h"

namespace frostfin {

DropTargets::Target& DropTargets::addTarget(const Ref<DisplayObject>& object, std::string id, int room) {
    // Each target is allocated on its own, so the returned reference and the pointers in
    // Piece::seat hold while more targets are added, until clear().
    pTargets.push_back(std::make_unique<Target>(Target{.object = object, .pId = std::move(id), .room = room}));
    return *pTargets.back();
}

DropTargets::Piece& DropTargets::addPiece(const Ref<DisplayObject>& object, std::string id, bool isCopy) {
    // Pieces whose objects have left the screen are freed here, so a reference to such a piece
    // must not be used after the next addPiece().
    std::erase_if(pPieces, [](const auto& piece) { return piece->object->isRemoved(); });
    auto owned = std::make_unique<Piece>(
        Piece{.object = object, .pId = std::move(id), .isCopy = isCopy, .restingScale = object->xScale});
    // The drag's callbacks keep this raw pointer. It stays good when the vector grows, because
    // only the unique_ptr moves and not the piece.
    Piece* const piece = owned.get();
    pPieces.push_back(std::move(owned));
    piece->drag = pGame.makeDraggable(
        object, {.isOpen = [this, piece] { return pGame.isInputOpen() && !piece->drag->isGliding(); },
                 .onLift = [this, piece] { lift(*piece); },
                 .onMove = [this, piece] { move(*piece); },
                 .onDrop = [this, piece] { drop(*piece); },
                 .onAbort = [this, piece] { abort(*piece); }});
    return *piece;
}

void DropTargets::seat(Piece& piece, Target& target, Verdict verdict) {
    // The old seat is given up first, so that two targets never hold the same piece. The new
    // target's room is not checked here.
    unseat(piece);
    piece.seat = &target;
    target.held.push_back(&piece);
    piece.isPlaced = verdict == Verdict::right;
    piece.drag->isEnabled = !piece.isPlaced;
}

void DropTargets::clear() {
    for (const auto& piece : std::exchange(pPieces, {})) piece->object->removeSelf();
    pTargets.clear();
    pOver = nullptr;
}

std::vector<DropTargets::Target*> DropTargets::targets() const {
    std::vector<Target*> targets;
    for (const auto& target : pTargets) targets.push_back(target.get());
    return targets;
}

std::vector<DropTargets::Piece*> DropTargets::pieces() const {
    std::vector<Piece*> pieces;
    for (const auto& piece : pPieces)
        if (!piece->object->isRemoved()) pieces.push_back(piece.get());
    return pieces;
}

void DropTargets::lift(Piece& piece) {
    unseat(piece);
    // With no target remembered, the first move reports one even if the piece is still over the
    // seat it has just left.
    pOver = nullptr;
    if (const auto onLift = pRules.onLift) onLift(piece);
    pGame.tween(piece.object,
                {.scale = piece.scaleOnTarget() * pRules.heldScale, .time = 300ms, .easing = easing::outElastic});
}

void DropTargets::move(Piece& piece) {
    Target* const over = targetFor(piece);
    if (over == pOver) return;
    pOver = over;
    if (pRules.onOver) pRules.onOver(piece, over);
}

// Rules are called through copies, since one may clear the board.
void DropTargets::drop(Piece& piece) {
    // Tells the rule that nothing is under the piece any more, so that it can undo what it showed
    // for the target.
    if (pOver && pRules.onOver) pRules.onOver(piece, std::exchange(pOver, nullptr));
    Target* const target = targetFor(piece);
    const Verdict verdict = target ? judge(piece, *target) : Verdict::wrong;
    pGame.tween(piece.object, {.scale = verdict == Verdict::wrong ? piece.restingScale : piece.scaleOnTarget(),
                               .time = 300ms,
                               .easing = easing::outElastic});
    if (!target) {
        sendHome(piece);
        if (const auto onMiss = pRules.onMiss) onMiss(piece);
        return;
    }
    if (verdict == Verdict::wrong)
        sendHome(piece);
    else {
        seat(piece, *target, verdict);
        piece.drag->glideTo(placeOf(*target, piece), pRules.snapTime);
    }
    if (const auto onDrop = pRules.onDrop) onDrop(piece, *target, verdict);
}

void DropTargets::abort(Piece& piece) {
    pOver = nullptr;
    pGame.tween(piece.object, {.scale = piece.restingScale, .time = 300ms, .easing = easing::outElastic});
    sendHome(piece);
    if (const auto onAbort = pRules.onAbort) onAbort(piece);
}

void DropTargets::sendHome(Piece& piece) {
    unseat(piece);
    // A piece that was placed for good had its drag disabled by seat(); unless it is a copy, it
    // can be dragged again from here on.
    piece.isPlaced = false;
    if (piece.isCopy) return piece.drag->goHomeAndVanish(pRules.copyHomeTime);
    piece.drag->isEnabled = true;
    piece.drag->goHome(pRules.homeTime);
}

bool DropTargets::sendWrongHome() {
    bool allRight = true;
    for (Piece* piece : pieces()) {
        // The ids decide here, not Rules::judge. A piece without a seat makes the result false but
        // is not moved.
        if (piece->seat && piece->seat->pId == piece->pId) continue;
        allRight = false;
        if (piece->seat) sendHome(*piece);
    }
    return allRight;
}

// Among the targets that are free, unless taken ones count too; of those within reach, the one that the rules choose.
DropTargets::Target* DropTargets::targetFor(const Piece& piece) const {
    Target* chosen = nullptr;
    double nearest = pRules.reach;
    for (const auto& target : pTargets) {
        if (!pRules.takenTargetsCount && !target->isFree()) continue;
        const double away = distance(placeOf(*target, piece), piece.object->position());
        if (away >= pRules.reach) continue;
        // With a reach of 150 and free targets added at distances 90 and 40, in that order,
        // `first` keeps the one at 90, while `nearest` and `last` end with the one at 40.
        if (pRules.choice == Choice::last || !chosen || (pRules.choice == Choice::nearest && away < nearest))
            chosen = target.get(), nearest = away;
    }
    // Matters when taken targets count: a full one can win the choice, and the piece then gets no
    // target at all.
    return chosen && chosen->isFree() ? chosen : nullptr;
}

Point DropTargets::placeOf(const Target& target, const Piece& piece) const {
    const Ref<Group> theirs = target.object->parent(), ours = piece.object->parent();
    if (!theirs || !ours || theirs == ours) return target.object->position();
    // Goes through content coordinates. If the groups differ only by offsets of 200 for the
    // target's and 50 for the piece's, a target at x 10 lies at x 160 for the piece.
    return ours->contentToLocal(theirs->localToContent(target.object->position()));
}

void DropTargets::unseat(Piece& piece) {
    if (Target* const target = std::exchange(piece.seat, nullptr)) std::erase(target->held, &piece);
}

Verdict DropTargets::judge(const Piece& piece, const Target& target) const {
    if (pRules.judge) return pRules.judge(piece, target);
    return piece.pId == target.pId ? Verdict::right : Verdict::wrong;
}

}  // namespace frostfin
