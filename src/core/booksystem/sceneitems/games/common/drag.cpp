/*
 * Moves a piece with the one finger recorded in pFinger. makeDraggable() routes touches to
 * onTouch(), which lifts the piece, follows the finger and ends in drop(), where the rules or a
 * glide home take over. Positions are worked out in the parent's coordinates, and glides run on
 * the rules' owner or, without one, on the piece.
 */
#include "core/booksystem/sceneitems/games/common/drag.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "engine/input/input.h"

namespace frostfin {

// Position and scale are read once here, so place and scale a piece before making it draggable.
Drag::Drag(Ref<DisplayObject> piece, DragRules rules)
    : home(piece->position()),
      pPiece(piece),
      pRules(std::move(rules)),
      pRestingXScale(piece->xScale),
      pRestingYScale(piece->yScale) {}

Ref<Drag> makeDraggable(const Ref<DisplayObject>& piece, DragRules rules) {
    const Ref<Drag> drag(std::make_shared<Drag>(piece, std::move(rules)));
    const auto listener = [drag](const Touch& touch) { return drag->onTouch(touch); };
    if (Owner* const owner = drag->pRules.owner)
        piece->onTouch(owner->lifetime(), listener);
    else
        piece->onTouch(listener);
    // The rules may hold whatever holds this drag.
    piece->onRemove([drag] { drag->pRules = {}; });
    return drag;
}

bool Drag::onTouch(const Touch& touch) {
    if (touch.began()) {
        if (!isEnabled || !isOpen()) return false;
        lift(touch);
        return true;
    }
    // A finger that lost the piece through release() or a takeover no longer moves it.
    if (touch.id != pFinger) return touch.focused;
    if (touch.moved())
        follow(touch);
    else
        drop();
    return true;
}

// A second finger takes the piece over from the first.
void Drag::lift(const Touch& touch) {
    input().setFocus(pPiece, touch);
    pFinger = touch.id;
    // Keeps the piece from jumping under the finger. Lifted at (130, 90), a piece at (100, 80)
    // gets offset (30, 10); a move to (150, 95) then puts it at (120, 85).
    pOffset = fingerInParent(touch) - pPiece->position();
    // A glide still running would pull the piece away from the finger.
    cancelTweens(pPiece);
    if (pRules.comesToFront) pPiece->toFront();
    if (const auto onLift = pRules.onLift) onLift();
}

Point Drag::fingerInParent(const Touch& touch) const {
    return pPiece->parent()->contentToLocal(touch.position);
}

void Drag::follow(const Touch& touch) {
    // While input is closed the piece stays put but remains held, and follows again if input
    // reopens before the finger lifts.
    if (!isOpen()) return;
    const Point place = fingerInParent(touch) - pOffset;
    pPiece->setPosition(pRules.constrain ? pRules.constrain(place) : place);
    if (const auto onMove = pRules.onMove) onMove();
}

// Rules are called through copies, since one may remove the piece and its rules with it.
void Drag::drop() {
    // Released first, so the rules already see isHeld() as false and may start a glide.
    release();
    const bool counts = isOpen();
    if (const auto rule = counts ? pRules.onDrop : pRules.onAbort) return rule();
    // With input open and no onDrop rule, the piece stays where it was let go.
    if (counts) return;
    // Must precede both new tweens, or it would cancel them. The scale is restored as well, in
    // case a rule enlarged the piece while it was held.
    cancelTweens(pPiece);
    glides().tween(pPiece, {.xScale = pRestingXScale, .yScale = pRestingYScale, .time = kHomeTime});
    goHome();
}

void Drag::glideTo(Point place, Millis time) {
    release();
    pGlide = glides().tween(pPiece, {.x = place.x, .y = place.y, .time = time, .easing = easing::outQuad});
}

void Drag::goHomeAndVanish(Millis time) {
    release();
    isEnabled = false;
    // This tween is not kept in pGlide, so isGliding() does not report it.
    tweenAndRemove(glides(), pPiece, {.x = home.x, .y = home.y, .time = time, .easing = easing::outQuad});
}

}  // namespace frostfin
