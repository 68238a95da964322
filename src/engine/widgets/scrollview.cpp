#include "engine/widgets/scrollview.h"

#include "engine/display/shapes.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"

namespace frostfin {
namespace {

// Shares, each applied once a frame.
constexpr double kSpeedSmoothing = 0.6;
constexpr double kFriction = 0.92;
constexpr double kFrictionBeyondEnd = 0.45;
constexpr double kSpringBack = 0.25;

constexpr double kPullBeyondEnd = 0.35;  // of the finger's way
constexpr double kRestingStep = 0.2;     // units a frame

// Of the window's height: how far beyond its edges pictures are made ready before they show, how far out of sight
// they are let go, and how far the content moves before that is looked at again.
constexpr double kNear = 0.25, kFar = 0.5, kLookAgain = 0.125;

}  // namespace

ScrollView::ScrollView(const Rect& window, ScrollPadding padding) : pSize(window.size()), pPadding(padding) {
    setPosition(window.centre());
}

void ScrollView::init() {
    pinnedBounds = window();
    newHitArea(self<Group>(), window());
    pContent = newGroup(self<Group>());
    pContent->x = window().left;
    setOffset(0);

    onTouch([this](const Touch& touch) {
        if (touch.began()) takeFocus(touch);
        return touch.began();
    });
    everyFrame([this] { update(); });
}

void ScrollView::takeFocus(const Touch& touch) {
    input().setFocus(self(), touch);
    pGlide.cancel();
    pDrag = {touch.id, contentToLocal(touch.position).y};
    pSpeed = 0;
}

void ScrollView::scrollTo(double offset, Millis time) {
    pGlide.cancel();
    pSpeed = 0;
    if (time <= 0ms) return setOffset(withinEnds(offset));
    const TweenedNumber number{[this] { return pOffset; }, [this](double to) { setOffset(to); }, withinEnds(offset)};
    pGlide = tweenNumber(self(), number, {.time = time, .easing = easing::inOutQuad});
}

double ScrollView::withinEnds(double offset) const {
    const double height = pScrollHeight ? *pScrollHeight : pContent->localBounds().value_or(Rect{}).bottom;
    const double lowest = std::min(0.0, pSize.height - (pPadding.top + height + pPadding.bottom));
    return std::clamp(offset, lowest, 0.0);
}

void ScrollView::setOffset(double offset) {
    pOffset = offset;
    pContent->y = window().top + pPadding.top + offset;
}

void ScrollView::update() {
    if (pDrag) followFinger();
    if (!pDrag && !pGlide.isActive()) coast();
}

void ScrollView::followFinger() {
    const auto touch = input().touchOf(pDrag->touchId);
    if (!touch || touch->target != self()) return pDrag.reset();

    const double fingerY = contentToLocal(touch->position).y;
    const double way = fingerY - std::exchange(pDrag->fingerY, fingerY);
    // Beyond an end the content lags behind the finger, on the way out and on the way back.
    const double pulledTo = withinEnds(pOffset) + (pOffset - withinEnds(pOffset)) / kPullBeyondEnd + way;
    const double offset = std::lerp(withinEnds(pulledTo), pulledTo, kPullBeyondEnd);
    pSpeed = std::lerp(pSpeed, offset - pOffset, kSpeedSmoothing);
    setOffset(offset);
}

void ScrollView::coast() {
    const double toEnd = withinEnds(pOffset) - pOffset;
    pSpeed *= toEnd == 0 ? kFriction : kFrictionBeyondEnd;
    if (std::abs(pSpeed) < kRestingStep) pSpeed = 0;
    if (pSpeed == 0 && std::abs(toEnd) < kRestingStep)
        setOffset(withinEnds(pOffset));
    else
        setOffset(pOffset + pSpeed + toEnd * kSpringBack);
}

void ScrollView::collectHits(Point inParent, std::vector<Ref<DisplayObject>>& hits) {
    if (window().contains(toParent().inverse()(inParent))) Group::collectHits(inParent, hits);
}

void ScrollView::draw(Painter& painter) const {
    painter.pushClip(window());
    Group::draw(painter);
    painter.popClip();
    lookAround(painter);
}

// So that a row of pictures that scrolls into view is not all decoded in the frame that first shows it, and a long
// page holds the pictures of a few windows of it only.
void ScrollView::lookAround(Painter& painter) const {
    if (pLookedAroundAt && std::abs(pOffset - *pLookedAroundAt) < kLookAgain * pSize.height) return;
    pLookedAroundAt = pOffset;
    painter.lookAhead(*pContent, window().inset(0, -kNear * pSize.height));
    const Rect kept = pContent->toParent().inverse()(window().inset(0, -kFar * pSize.height));
    for (const auto& child : pContent->children())
        if (const auto bounds = child->localBounds(); bounds && !child->toParent()(*bounds).touches(kept))
            painter.letGo(*child);
}

}  // namespace frostfin
