// Tilt readings at the rate that the app sets: from the computer's own sensor, or else from the arrow keys,
// which lean an imagined tablet that lies flat.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/window.h"

struct _SDL_Sensor;

namespace frostfin::platform {

class Accelerometer {
public:
    enum class Arrow { left, right, up, down };

    Accelerometer();

    bool hasSensor() const { return pSensor != nullptr; }
    void setRate(int perSecond);
    void setHeld(Arrow arrow, bool held);
    /// The readings that fall into one frame.
    std::vector<TiltEvent> readFrame();

private:
    TiltEvent readSensor() const;
    TiltEvent readArrows();

    std::unique_ptr<_SDL_Sensor, void (*)(_SDL_Sensor*)> pSensor;
    int pRate = kPollsPerSecond;
    int pReadingsOwed = 0;  // in parts of a reading: kPollsPerSecond of them make one
    std::set<Arrow> pHeld;
    TiltEvent pLean;
};

}  // namespace frostfin::platform
