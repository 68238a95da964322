// A finger that drags from one point to another, over and over; and the same finger with a slash behind it.
#pragma once

#include <deque>

#include "core/libs/instructions/hint.h"
#include "engine/display/image.h"

namespace frostfin::instructions {

struct DragPath {
    Point from = kMiddle, to;
    Millis duration = 500ms;
    bool backvisible = false;  // the finger stays in sight on its way back
};

class drag : public Hint {
public:
    explicit drag(DragPath path) : pPath(path) {}
    void init();

    void startAnimation(Millis delay = 0ms) override;
    /// Takes effect with the next move.
    void changePositions(std::optional<Point> from, std::optional<Point> to);

protected:
    virtual void moveForward(Millis delay);
    virtual void moveBack();

    Ref<Image> pFinger;
    Easing pBackEasing = easing::inOutQuad;

private:
    void moveTo(Point point, Millis delay, Easing curve, Callback then);

    DragPath pPath;
};

class cut : public drag {
public:
    using drag::drag;
    void init();

private:
    void moveForward(Millis delay) override;
    void moveBack() override;
    void drawTrail();

    Handle pTrail;
    std::deque<Point> pRecent;
};

}  // namespace frostfin::instructions
