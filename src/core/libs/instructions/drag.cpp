/*
 * Moves a finger to and fro: moveForward and moveBack each start a tween whose completion calls
 * the other. Both are virtual, so cut can start its trail on the way out and stop it before the
 * return.
 */
#include "core/libs/instructions/drag.h"

#include "engine/display/shapes.h"

namespace frostfin::instructions {
namespace {

constexpr std::size_t kTrailPoints = 5;
constexpr double kTrailWidth = 15;

}  // namespace

void drag::init() {
    pFinger = newImage(self<Group>(), kFolder + "dragicon.png", Size{109, 110});
    pFinger->setAnchor(0, 0);
    pFinger->setPosition(pPath.from);
    alpha = 0;
    isVisible = false;
}

void drag::startAnimation(Millis delay) {
    restart();
    moveForward(delay);
}

void drag::changePositions(std::optional<Point> from, std::optional<Point> to) {
    pPath.from = from.value_or(pPath.from);
    pPath.to = to.value_or(pPath.to);
}

void drag::moveForward(Millis delay) {
    pFinger->setPosition(pPath.from);
    animate({.alpha = 1, .time = kFade, .delay = delay});
    // The extra kFade lets the finger fade in before it moves.
    moveTo(pPath.to, delay + kFade, easing::inOutQuad, [this] { moveBack(); });
}

void drag::moveBack() {
    if (!pPath.backvisible) animate({.alpha = 0, .time = kFade});
    moveTo(pPath.from, kFade, pBackEasing, [this] { moveForward(0ms); });
}

void drag::moveTo(Point point, Millis delay, Easing curve, Callback then) {
    tween(pFinger, {.x = point.x,
                    .y = point.y,
                    .time = pPath.duration + kFade,
                    .delay = delay,
                    .easing = curve,
                    .onComplete = std::move(then)});
}

void cut::init() {
    // Must come first, as it creates pFinger.
    drag::init();
    pFinger->size.height = 96;
    pBackEasing = easing::linear;
}

void cut::moveForward(Millis delay) {
    drag::moveForward(delay);
    // Old points would draw lines from the end of the last stroke to the new start.
    pRecent.clear();
    pTrail = everyFrame([this] { drawTrail(); });
}

void cut::moveBack() {
    pTrail.cancel();
    drag::moveBack();
}

// Joins up to five earlier positions to the present one, so the lines overlap into a slash. The
// first frame has no earlier point and draws nothing.
void cut::drawTrail() {
    for (const Point earlier : pRecent) {
        const Ref<Line> line = newLine(self<Group>(), earlier, pFinger->position());
        line->strokeWidth = kTrailWidth;
        TweenTo fade{.alpha = 0, .time = 250ms, .tag = "cutinstructions"};
        line->tweenNumber(line, {[] { return kTrailWidth; }, [line](double width) { line->strokeWidth = width; }, 0},
                          fade);
        // Added after the width tween is started, so the line is removed by the alpha tween alone.
        fade.onComplete = [line] { line->removeSelf(); };
        line->animate(fade);
    }
    pRecent.push_back(pFinger->position());
    if (pRecent.size() > kTrailPoints) pRecent.pop_front();
}

}  // namespace frostfin::instructions
