// A finger that sweeps an arc round a centre, and stays upright while it does.
#pragma once

#include "core/libs/instructions/hint.h"
#include "engine/display/image.h"

namespace frostfin::instructions {

struct Arc {
    Point center;
    double radius = 0;
    double angle = -90;    // where it starts: straight above the centre
    double maxangle = 90;  // how far it turns, clockwise
    Millis duration = 500ms;
};

class circulardrag : public Hint {
public:
    explicit circulardrag(Arc arc) : pArc(arc) {}
    void init();

    void startAnimation(Millis = 0ms) override;

private:
    void sweep();
    void turnBack();
    void turnTo(double angle, Easing curve, Callback then);

    Arc pArc;
    Ref<Image> pFinger;
};

}  // namespace frostfin::instructions
