// A hand that taps on a spot.
#pragma once

#include "core/libs/instructions/hint.h"

namespace frostfin::instructions {

class tap : public Hint {
public:
    explicit tap(Point spot = kMiddle) { setPosition(spot); }
    void init();

    void startAnimation(Millis = 0ms) override;
    void hide() override { isVisible = false; }
    void show() { isVisible = true; }
};

}  // namespace frostfin::instructions
