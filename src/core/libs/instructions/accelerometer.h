// A picture of the device that rocks, or leans to each side in turn, to ask for tilting.
#pragma once

#include "core/libs/instructions/hint.h"
#include "engine/display/image.h"

namespace frostfin::instructions {

class accelerometer : public Hint {
public:
    enum class AnimationType { rotation, leaning };

    explicit accelerometer(Point spot = kMiddle, AnimationType type = AnimationType::rotation) : pType(type) {
        setPosition(spot);
    }
    void init();

    void startAnimation(Millis = 0ms) override;
    /// For good: starting again does not bring it back.
    void hide() override { animate({.alpha = 0, .time = kHideFade}); }

private:
    void swingTo(double angle, Millis time, Easing curve);
    void lean(std::size_t step);

    AnimationType pType;
    Ref<Image> pIcon;
};

}  // namespace frostfin::instructions
