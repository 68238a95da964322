// A rubber duck afloat: it bobs, rocks and drifts to and fro on the water, and jumps with a squeak when it is
// tapped. It moves the group that it is given, in that group's parent's units, and leaves the group to its owner.
#pragma once

#include "core/inputgate.h"
#include "engine/audio/audio.h"
#include "engine/display/displayobject.h"

namespace frostfin {

class duckmanager : Owner {
public:
    enum class State { IDLE, ANIMATING };

    struct Params {
        double pRealY = 0;                                                      // where it floats at rest
        double pAngle = 0, pSpeed = 5, pAmplitude = 4;                          // the bob: degrees, a frame, units
        double pRotationAngle = 0, pRotationSpeed = 3, pRotationAmplitude = 5;  // the rock: degrees
        double pXSpeed = 0.2;                                                   // the drift, a frame; leftwards first
    };

    static constexpr double kLeftmost = 850, kRightmost = 1050;
    static constexpr double kJump = 100, kDip = 30;
    static constexpr Millis kUp = 200ms, kDown = 300ms, kBack = 150ms;
    static inline const std::string kSound = "specialgames/bathtime/sound/rubberduck.mp3";

    /// Its tap answers through the gate, and its squeak is played by `play`.
    duckmanager(InputGate& gate, Ref<DisplayObject> group, std::function<void(const Sound&)> play);

    /// Sets it afloat where it is, unless it is afloat already.
    void start();
    void onEnterFrame();
    void onTap();
    /// Stops it where it is; the group stays with its owner.
    void destroy();

    bool isStarted() const { return pEnterFrameCallback.isActive(); }

    Ref<DisplayObject> pDisplayGroup;
    State pState = State::IDLE;
    Params pParams;

private:
    InputGate& pGate;
    std::function<void(const Sound&)> pPlay;
    Sound pSound;
    Handle pEnterFrameCallback, pTapListener;
};

}  // namespace frostfin
