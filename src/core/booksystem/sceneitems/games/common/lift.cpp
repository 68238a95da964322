/*
 * Wraps a drag's rules so that the piece swells on lift and shrinks on drop or abort, with the
 * caller's own rule called last each time.
 */
#include "core/booksystem/sceneitems/games/common/lift.h"

#include "core/libs/magicmoveobject.h"

namespace frostfin {
namespace {

constexpr double kHeldScale = 1.07;

void pivotAbout(const Ref<DisplayObject>& piece, Point fromCentre) {
    if (const auto tilting = piece.as<MagicMoveObject>()) tilting->changeAnchorPoint(fromCentre);
}

}  // namespace

Ref<Drag> makeLiftable(const Ref<DisplayObject>& piece, DragRules rules, Pivot pivot) {
    // Filled only when makeDraggable() returns; the callbacks read it later, once a finger has
    // taken the piece.
    const auto drag = std::make_shared<Ref<Drag>>();  // the rules need the drag that is made from them
    // The drag's owner, or the piece itself, owns the swelling too.
    Owner* const owner = rules.owner ? rules.owner : &static_cast<Owner&>(*piece);
    const auto afterLowering = [piece, pivot, owner](std::function<void()> rule) {
        return [piece, pivot, owner, rule] {
            // Stops the swelling before the shrinking starts. It must come before the rule, or it
            // would also end a tween that the rule begins on the piece.
            cancelTweens(piece);
            owner->tween(piece, {.scale = 1, .easing = easing::outElastic});
            if (pivot == Pivot::backToCentre) pivotAbout(piece, {});
            if (rule) rule();
        };
    };
    rules.onLift = [piece, drag, owner, rule = rules.onLift] {
        owner->tween(piece, {.scale = kHeldScale, .easing = easing::outElastic});
        pivotAbout(piece, (*drag)->grabOffset());
        if (rule) rule();
    };
    rules.onDrop = afterLowering(rules.onDrop);
    // Without an onAbort of its own, the piece goes home.
    rules.onAbort = afterLowering(rules.onAbort ? rules.onAbort : [drag] { (*drag)->goHome(); });
    return *drag = makeDraggable(piece, std::move(rules));
}

}  // namespace frostfin
