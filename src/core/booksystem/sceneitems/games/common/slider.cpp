/*
 * Turns a finger's drag into a knob position between two ends and reports it as a fraction of the
 * track. A touch takes the focus as it comes down, its moves drag the knob, and its end settles
 * the knob on a stop if there are two or more. The knob's own x is the only record of the value,
 * which value() and stop() work out from it.
 */
#include "core/booksystem/sceneitems/games/common/slider.h"

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/input/input.h"

namespace frostfin {
namespace {

constexpr Millis kSettleTime = 150ms;

}  // namespace

Slider::Slider(gameabstract& game, Ref<DisplayObject> knob, Rules rules)
    : pGame(game), pKnob(std::move(knob)), pRules(std::move(rules)) {
    pKnob->x = pRules.left;
    game.onTouch(pKnob, [this](const Touch& touch) {
        follow(touch);
        return true;
    });
}

void Slider::follow(const Touch& touch) {
    const double along = pKnob->parent()->contentToLocal(touch.position).x;
    if (touch.began()) {
        input().setFocus(pKnob, touch);
        // Keeps the knob from jumping to the finger: grabbed at 130 while it stands at 120, it
        // goes to 140 when the finger reaches 150.
        pGrabOffset = along - pKnob->x;
        return;
    }
    if (!touch.focused) return;
    // The left end may have the larger x, but std::clamp needs its lower bound first.
    pKnob->x =
        std::clamp(along - pGrabOffset, std::min(pRules.left, pRules.right), std::max(pRules.left, pRules.right));
    if (touch.moved()) {
        if (pRules.onMove) pRules.onMove(value());
        return;
    }
    input().releaseFocus(touch);
    double settled = value();
    if (pRules.stops >= 2) {
        settled = snapped(settled);
        const double x = pRules.left + settled * (pRules.right - pRules.left);
        pGame.tween(pKnob, {.x = x, .time = kSettleTime, .easing = easing::outQuad});
    }
    // Passes the settled value, because the knob is still gliding and value() would tell where it
    // is now.
    if (pRules.onRelease) pRules.onRelease(settled);
}

double Slider::value() const {
    const double travel = pRules.right - pRules.left;
    return travel == 0 ? 0 : std::clamp((pKnob->x - pRules.left) / travel, 0.0, 1.0);
}

void Slider::setValue(double value) {
    pKnob->x = pRules.left + std::clamp(value, 0.0, 1.0) * (pRules.right - pRules.left);
}

double Slider::snapped(double value) const {
    const int intervals = pRules.stops - 1;
    // Five stops make 4 intervals: 0.6 becomes 2.4, rounds to 2 and gives 0.5. Needs two stops or
    // more, or it would divide by zero.
    return std::round(value * intervals) / intervals;
}

int Slider::stop() const {
    return pRules.stops < 2 ? -1 : static_cast<int>(std::lround(value() * (pRules.stops - 1)));
}

}  // namespace frostfin
