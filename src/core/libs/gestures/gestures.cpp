/*
 * Keeps the state of one touch: track() notes where and when it began and where it is now. A
 * release may become a swipe, while a frame callback reports sides as long as the finger is down.
 * A second finger overwrites the start of the first.
 */
#include "core/libs/gestures/gestures.h"

#include "engine/input/input.h"

namespace frostfin {
namespace {

constexpr double kSwipeDistance = 100, kDiagonalDistance = 50, kSideMargin = 5;
constexpr Millis kLongestSwipe = 500ms;

// Negative y is up. Travel of (120, -60) gives rightUp, while (120, -50) is still right.
gestures::Direction directionOf(Point travel) {
    using enum gestures::Direction;
    if (travel.y < -kDiagonalDistance) return travel.x > 0 ? rightUp : leftUp;
    if (travel.y > kDiagonalDistance) return travel.x > 0 ? rightDown : leftDown;
    return travel.x > 0 ? right : left;
}

}  // namespace

gestures::gestures() {
    listen(input().touches, [this](const Touch& touch) {
        track(touch);
        return false;
    });
    everyFrame([this] {
        if (isTouchingScreen) reportSides();
    });
}

void gestures::addEventListener(const std::string& event, Ref<DisplayObject> object, Listener listener) {
    subscribers[event].push_back({std::move(object), std::move(listener)});
}

// Returns a copy, so a listener may add subscriptions while a report is looping.
std::vector<gestures::Subscription> gestures::getSubscribersFor(const std::string& event) const {
    const auto found = subscribers.find(event);
    return found == subscribers.end() ? std::vector<Subscription>{} : found->second;
}

void gestures::track(const Touch& touch) {
    touchCurrent = touch.position;
    if (touch.began()) {
        touchStart = touch.position;
        touchStartTime = touch.time;
        isTouchingScreen = true;
    } else if (touch.released() && std::exchange(isTouchingScreen, false)) {
        // A cancelled touch is no swipe; one of exactly 500 ms still is.
        if (touch.phase == TouchPhase::ended && touch.time - touchStartTime <= kLongestSwipe)
            reportSwipe(touchCurrent - touchStart);
    }
}

void gestures::reportSwipe(Point travel) const {
    // Purely vertical travel stops here, so directionOf sees only sideways moves of more than 100.
    if (std::abs(travel.x) <= kSwipeDistance) return;
    for (const Subscription& subscription : getSubscribersFor("swipe")) subscription.listener(directionOf(travel));
}

void gestures::reportSides() const {
    const double fingerX = touchCurrent.x;
    for (const auto& [object, listener] : getSubscribersFor("touch"))
        if (object && std::abs(fingerX - object->x) > kSideMargin)
            listener(fingerX > object->x ? Direction::right : Direction::left);
}

}  // namespace frostfin
