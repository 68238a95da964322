// What the instruction hints have in common. A hint only shows the child what to do; the game decides when it goes.
// Each is a display group, made with make<instructions::drag>(parent, ...), and ends with its parent.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin::instructions {

inline const std::string kFolder = "resource/common/instructions/";
inline constexpr Point kMiddle{666, 480};

class Hint : public Group {
public:
    virtual void startAnimation(Millis = 0ms) {}
    /// Stops where it is and fades out.
    virtual void hide();
    void destroy() { removeSelf(); }

protected:
    static constexpr Millis kFade = 300ms, kHideFade = 500ms;

    /// Ends the running loop and makes the hint ready to fade in.
    void restart();
};

}  // namespace frostfin::instructions
