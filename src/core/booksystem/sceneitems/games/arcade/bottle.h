// A glass bottle that someone has thrown away. It drops onto its spot; left in the sun, it smokes and then burns.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {
class Emitter;
}

namespace frostfin::arcade {

/// Lets an object fall from above the screen and bounce on its spot.
void dropOnto(Owner& owner, const Ref<DisplayObject>& object, Point spot, Owner::Callback onLanding = {});

class bottle : public Group {
public:
    enum class State { FALLING, SMOKING, BURNING };

    /// The higher the level, the sooner it burns.
    bottle(std::string folder, Point spot, int level, Callback onFire);
    void init();

    /// It is picked up: it neither falls nor smokes any more.
    void stopEmitters();

    State pState = State::FALLING;

private:
    void startSmoking();
    void createSmoke();
    void createFire();
    Ref<Emitter> newUprightEmitter(const std::string& file);

    std::string pFolder;
    Point pSpot;
    Millis pTimeToSmoke, pTimeToBurn;
    Callback pOnFire;
    Handle pTimer;
    Ref<Emitter> pSmokeEmitter;
};

}  // namespace frostfin::arcade
