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
    const auto drag = std::make_shared<Ref<Drag>>();  // the rules need the drag that is made from them
    const auto afterLowering = [piece, pivot](std::function<void()> rule) {
        return [piece, pivot, rule] {
            cancelTweens(piece);
            piece->animate({.scale = 1, .easing = easing::outElastic});
            if (pivot == Pivot::backToCentre) pivotAbout(piece, {});
            if (rule) rule();
        };
    };
    rules.onLift = [piece, drag, rule = rules.onLift] {
        piece->animate({.scale = kHeldScale, .easing = easing::outElastic});
        pivotAbout(piece, (*drag)->grabOffset());
        if (rule) rule();
    };
    rules.onDrop = afterLowering(rules.onDrop);
    rules.onAbort = afterLowering(rules.onAbort ? rules.onAbort : [drag] { (*drag)->goHome(); });
    return *drag = makeDraggable(piece, std::move(rules));
}

}  // namespace frostfin
