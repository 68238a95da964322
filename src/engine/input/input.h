// Turns the window's raw events into touches and taps, sends them front to back through the objects hit
// and then to the global listeners, and keeps each finger's focus.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/input/events.h"

namespace frostfin {

class Input {
public:
    /// How far a finger may stray from its start, in content units, and still make a tap.
    static constexpr double kTapRadius = 24;

    explicit Input(platform::Window& window) : pWindow(window) {}

    Signal<bool(const Touch&)> touches;  // those that no object consumed
    Signal<bool(const Tap&)> taps;
    Signal<bool(const KeyPress&)> keys;
    Signal<void(const std::string&)> typed;
    Signal<void(const Tilt&)> tilts;
    Signal<void()> keyboardFocusChanged;

    /// The rest of this finger's touch goes to the object alone. It lapses when the touch ends or the object goes.
    void setFocus(const Ref<DisplayObject>& object, const Touch& touch);
    void releaseFocus(const Touch& touch);
    void releaseAllFocus();
    /// The latest event of a finger that is still down. Its target is the object that holds the focus, if any.
    std::optional<Touch> touchOf(int id) const;
    /// The same, for every finger that is down.
    std::vector<Touch> fingersDown() const;
    /// Ends every touch with "cancelled", sent to those who heard it last. Those fingers then count for nothing.
    void cancelTouches();

    /// Shows the keyboard for an object, until a touch begins outside its bounds. An empty handle hides it.
    void setKeyboardFocus(const Ref<DisplayObject>& object);
    const Ref<DisplayObject>& keyboardFocus() const { return pKeyboardFocus; }

    /// While it is off, only the first finger counts.
    void setMultitouch(bool on) { pMultitouch = on; }

    /// The objects that a finger at this point would hit, front to back.
    std::vector<Ref<DisplayObject>> objectsAt(Point point) const;

    // For the engine.
    /// Sends out one frame's events.
    void dispatch(const std::vector<platform::InputEvent>& events);
    /// Blocking cancels the touches under way, and then lets only keys through.
    void setBlocked(bool blocked);

private:
    /// The objects whose listeners hear an event, in order.
    using Route = std::vector<Ref<DisplayObject>>;

    struct Finger {
        Touch touch;
        Ref<DisplayObject> focus;
        Route heardBy;
        bool hasStrayed = false;

        Ref<DisplayObject> holder() const;
    };

    void onFinger(const platform::FingerEvent& event, bool isSuperseded);
    void begin(int slot, Point position);
    void move(int slot, Point position, bool isSuperseded);
    void end(int slot, Point position);
    void cancel(int slot);
    void sendTouch(Finger& finger);
    void sendTap(Point position, const Route& route);
    Route routeAt(Point point, bool (DisplayObject::*listens)() const) const;

    platform::Window& pWindow;
    std::map<int, Finger> pFingers;  // by the window's number for them, which it may use again
    Ref<DisplayObject> pKeyboardFocus;
    int pLastTouchId = 0;
    Tap pLastTap;
    std::optional<Millis> pLastTapTime;
    bool pMultitouch = false, pBlocked = false;
    bool pIsSending = false, pIsCancelWanted = false;
};

Input& input();

}  // namespace frostfin
