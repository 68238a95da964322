// A piece that tilts with its sideways motion, like a card held at one point, and trails dust while it moves.
// The caller moves the group; the tilt and the dust follow on their own.
#pragma once

#include <deque>

#include "engine/particles/emitter.h"

namespace frostfin {

class MagicMoveObject : public Group {
public:
    explicit MagicMoveObject(Ref<DisplayObject> object) : displayObject(std::move(object)) {}
    void init();

    /// Makes the piece pivot about a point that is measured from its centre.
    void changeAnchorPoint(Point fromCentre);

    const Ref<DisplayObject> displayObject;

private:
    double recentMotion();
    void tilt(double motion);
    void trailDust(bool moving);

    Ref<Emitter> pDust;
    std::optional<double> pPreviousX;
    std::deque<double> pSteps;
    int pStillFrames = 0;
};

Ref<MagicMoveObject> newMagicMoveObject(const Ref<Group>& parent, Ref<DisplayObject> displayObject);

}  // namespace frostfin
