// Dragging a piece with one finger: lift, follow, then snap to a place or glide home.
// A piece let go while input is closed goes home unjudged, so none is ever stranded.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

struct DragRules {
    std::function<bool()> isOpen;           // the game's input gate; absent is always open
    bool comesToFront = true;               // when lifted
    std::function<Point(Point)> constrain;  // where the piece may be, given where the finger would put it
    std::function<void()> onLift, onMove;
    std::function<void()> onDrop;   // let go while input is open
    std::function<void()> onAbort;  // let go while input is closed; absent sends the piece home
    Owner* owner = nullptr;  // whose drag and glides these are, so that they end with it; absent, the piece's own
};

/// Lives as long as its piece. All points are in the coordinates of the piece's parent.
class Drag {
public:
    static constexpr Millis kHomeTime = 400ms, kSnapTime = 100ms;

    Drag(Ref<DisplayObject> piece, DragRules rules);

    /// Takes a finger that came down on something else, such as the button that this piece is a copy of.
    void lift(const Touch& touch);
    /// Lets go of the finger, if one holds the piece, without a drop.
    void release() { pFinger.reset(); }
    bool isHeld() const { return pFinger.has_value(); }
    /// From the piece's position to the finger that lifted it.
    Point grabOffset() const { return pOffset; }

    void glideTo(Point place, Millis time = kSnapTime);
    void goHome(Millis time = kHomeTime) { glideTo(home, time); }
    /// On its way from glideTo() or goHome().
    bool isGliding() const { return pGlide.isActive(); }
    /// The piece cannot be caught on its way.
    void goHomeAndVanish(Millis time = kHomeTime);

    Point home;  // at first, where the piece was
    bool isEnabled = true;

private:
    friend Ref<Drag> makeDraggable(const Ref<DisplayObject>& piece, DragRules rules);

    bool onTouch(const Touch& touch);
    bool isOpen() const { return !pRules.isOpen || pRules.isOpen(); }
    Owner& glides() const { return pRules.owner ? *pRules.owner : static_cast<Owner&>(*pPiece); }
    Point fingerInParent(const Touch& touch) const;
    void follow(const Touch& touch);
    void drop();

    Ref<DisplayObject> pPiece;
    DragRules pRules;
    std::optional<int> pFinger;
    Point pOffset;
    Handle pGlide;
    double pRestingXScale, pRestingYScale;
};

Ref<Drag> makeDraggable(const Ref<DisplayObject>& piece, DragRules rules);

}  // namespace frostfin
