/*
 * Turns window events into touches, taps, keys, text and tilt for display objects and global
 * listeners. A finger event passes through onFinger to begin, move, end or cancel, which update
 * the finger's record and call sendTouch; a lifted finger that stayed put also yields a tap. A
 * touch goes to the object holding the finger's focus, or else along the route of objects under it
 * until one accepts it, and last to the global listeners. While listeners run, cancelling is put
 * off, so records in use are not removed beneath them.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/display/displayobject.h"
#include "engine/display/screen.h"

namespace frostfin {
namespace {

using platform::FingerEvent;
using Events = std::vector<platform::InputEvent>;

constexpr Millis kDoubleTapTime = 400ms;

/// Whether the next thing that this event's finger does in the same frame is to move.
bool movesOn(Events::const_iterator event, Events::const_iterator end) {
    // std::get throws on any other kind of event, so the iterator must stand on a finger event.
    const int finger = std::get<FingerEvent>(*event).finger;
    while (++event != end)
        if (const auto* next = std::get_if<FingerEvent>(&*event); next && next->finger == finger)
            return next->phase == TouchPhase::moved;
    return false;
}

}  // namespace

Ref<DisplayObject> Input::Finger::holder() const {
    // A removed object no longer holds the finger, whose touches then go by position again.
    return focus && !focus->isRemoved() ? focus : nullptr;
}

void Input::setFocus(const Ref<DisplayObject>& object, const Touch& touch) {
    // Matched by touch id, not by slot: a slot is used again by later fingers, and a touch kept
    // from an earlier one must not change their focus.
    for (auto& [slot, finger] : pFingers)
        if (finger.touch.id == touch.id) finger.focus = object;
}

void Input::releaseFocus(const Touch& touch) {
    setFocus({}, touch);
}

void Input::releaseAllFocus() {
    for (auto& [slot, finger] : pFingers) finger.focus = {};
}

std::vector<Touch> Input::fingersDown() const {
    std::vector<Touch> down;
    for (const auto& [slot, finger] : pFingers)
        if (const auto touch = touchOf(finger.touch.id)) down.push_back(*touch);
    return down;
}

std::optional<Touch> Input::touchOf(int id) const {
    for (const auto& [slot, finger] : pFingers) {
        if (finger.touch.id != id) continue;
        Touch touch = finger.touch;
        touch.target = finger.holder();
        touch.focused = static_cast<bool>(touch.target);
        return touch;
    }
    return std::nullopt;
}

void Input::cancelTouches() {
    // No listener is called from within itself: the event under way stops where it is, and the cancelling follows.
    pIsCancelWanted = pIsSending;
    if (pIsSending) return;
    // A listener that asks for cancelling in here only sets the flag, which is cleared below, as
    // this loop empties the list anyway.
    pIsSending = true;
    while (!pFingers.empty()) cancel(pFingers.begin()->first);
    pIsSending = pIsCancelWanted = false;
}

void Input::setKeyboardFocus(const Ref<DisplayObject>& object) {
    if (object == pKeyboardFocus) return;
    // Stored before the signal, so its listeners already read the new focus.
    pKeyboardFocus = object;
    pWindow.setKeyboardShown(static_cast<bool>(object));
    keyboardFocusChanged.emit();
}

void Input::setBlocked(bool blocked) {
    // Only the change from open to blocked cancels anything; repeating the call or unblocking does
    // nothing more.
    if (std::exchange(pBlocked, blocked) || !blocked) return;
    cancelTouches();
    setKeyboardFocus({});
}

std::vector<Ref<DisplayObject>> Input::objectsAt(Point point) const {
    std::vector<Ref<DisplayObject>> hits;
    stage()->collectHits(point, hits);
    return hits;
}

Input::Route Input::routeAt(Point point, bool (DisplayObject::*listens)() const) const {
    Route route;
    // With hits A and B that both listen in a listening group G, the route is A, G, B: each object
    // stands once, at its earliest place.
    for (const auto& hit : objectsAt(point))
        for (Ref<DisplayObject> object = hit; object; object = object->parent())
            if ((*object.*listens)() && std::ranges::find(route, object) == route.end()) route.push_back(object);
    return route;
}

void Input::dispatch(const Events& events) {
    for (auto event = events.begin(); event != events.end(); ++event) {
        // Keys are sent even while input is blocked. The check below is made anew for each event,
        // so a listener that blocks input also stops the rest of the batch.
        if (const auto* key = std::get_if<KeyPress>(&*event)) keys.emit(*key);
        if (pBlocked) continue;
        // A whole suspension may lie within one frame's events, and a touch that began before it never ends.
        if (const auto* change = std::get_if<platform::WindowEvent>(&*event))
            if (*change == platform::WindowEvent::suspended) cancelTouches();
        if (const auto* finger = std::get_if<FingerEvent>(&*event)) onFinger(*finger, movesOn(event, events.end()));
        if (const auto* text = std::get_if<platform::TextEvent>(&*event)) typed.emit(text->text);
        if (const auto* tilt = std::get_if<Tilt>(&*event)) tilts.emit(*tilt);
    }
}

void Input::onFinger(const FingerEvent& event, bool isSuperseded) {
    // Drops the events of a finger that was turned away in begin or has been cancelled since.
    if (event.phase != TouchPhase::began && !pFingers.contains(event.finger)) return;
    const Point position = screen().toContent({event.x, event.y});
    pIsSending = true;
    switch (event.phase) {
        case TouchPhase::began: begin(event.finger, position); break;
        case TouchPhase::moved: move(event.finger, position, isSuperseded); break;
        case TouchPhase::ended: end(event.finger, position); break;
        case TouchPhase::cancelled: cancel(event.finger); break;
    }
    pIsSending = false;
    // Carries out what a listener asked for while pIsSending put it off.
    if (pIsCancelWanted) cancelTouches();
}

void Input::begin(int slot, Point position) {
    if (pFingers.contains(slot)) cancel(slot);  // the window lost its end
    // Without multitouch a second finger gets no record, so its later moves and its end are
    // ignored too.
    if (!pMultitouch && !pFingers.empty()) return;
    if (pKeyboardFocus && !pKeyboardFocus->contentBounds().contains(position)) setKeyboardFocus({});

    Finger& finger = pFingers[slot];
    finger.touch = {.phase = TouchPhase::began, .id = ++pLastTouchId, .position = position, .start = position};
    sendTouch(finger);
}

void Input::move(int slot, Point position, bool isSuperseded) {
    Finger& finger = pFingers.at(slot);
    // Noted even for a skipped move, so a finger that darts away and back within one frame still
    // makes no tap.
    finger.hasStrayed |= distance(finger.touch.start, position) > kTapRadius;
    if (isSuperseded) return;
    finger.touch.phase = TouchPhase::moved;
    finger.touch.position = position;
    sendTouch(finger);
}

void Input::end(int slot, Point position) {
    // Taken out of the list first, so listeners no longer find this finger down and cancelTouches
    // cannot end it twice.
    Finger finger = std::move(pFingers.extract(slot).mapped());
    finger.touch.phase = TouchPhase::ended;
    finger.touch.position = position;
    // Checked again here, as a finger may be lifted far from its start without a move in between.
    if (finger.hasStrayed || distance(finger.touch.start, position) > kTapRadius) return sendTouch(finger);

    // The tap is meant for what lay under the finger: neither for what its lifting opens, nor for what that uncovers.
    const Route tapped = routeAt(position, &DisplayObject::hasTapListeners);
    sendTouch(finger);
    // One removed object on the route drops the whole tap, for the global listeners too.
    if (std::ranges::none_of(tapped, [](const auto& object) { return object->isRemoved(); })) sendTap(position, tapped);
}

void Input::cancel(int slot) {
    Finger finger = std::move(pFingers.extract(slot).mapped());
    finger.touch.phase = TouchPhase::cancelled;
    sendTouch(finger);
}

void Input::sendTouch(Finger& finger) {
    finger.touch.time = now();
    Touch touch = finger.touch;
    const auto sendTo = [&](const Ref<DisplayObject>& object) {
        // Noted before the call, so that a cancel also reaches the object that accepted the touch
        // and ended the route.
        finger.heardBy.push_back(object);
        touch.target = object;
        touch.focused = object == finger.focus;
        return object->dispatchTouch(touch);
    };
    // Holds only the receivers of the previous event, and is filled again by this one.
    const Route heardLast = std::exchange(finger.heardBy, {});
    if (const auto holder = finger.holder()) {
        // Focus is exclusive: neither the route nor the global listeners hear this touch.
        sendTo(holder);
        return;
    }

    const bool isCancel = touch.phase == TouchPhase::cancelled;
    // A wanted cancel stops an ordinary touch midway but not a cancel, which must still reach
    // those who heard the finger last.
    const auto isCutShort = [&] { return pIsCancelWanted && !isCancel; };
    for (const auto& object : isCancel ? heardLast : routeAt(touch.position, &DisplayObject::hasTouchListeners))
        if (isCutShort() || sendTo(object)) return;
    if (!isCutShort()) touches.emit(finger.touch);
}

void Input::sendTap(Point position, const Route& route) {
    // Measured from the previous tap, not the first: taps at 0, 300 and 600 ms in one place count
    // 1, 2, 3.
    const bool isRepeat = pLastTapTime && now() - *pLastTapTime < kDoubleTapTime &&
                          distance(pLastTap.position, position) <= 2 * kTapRadius;
    pLastTap = {.position = position, .numTaps = isRepeat ? pLastTap.numTaps + 1 : 1};
    pLastTapTime = now();

    // The first object to accept the tap ends the route, and the global listeners then do not hear
    // it.
    for (const auto& object : route)
        if (pIsCancelWanted || object->dispatchTap({position, pLastTap.numTaps, object})) return;
    if (!pIsCancelWanted) taps.emit(pLastTap);
}

}  // namespace frostfin
