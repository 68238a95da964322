// The one world of rigid bodies: 30 units to the metre, stepped once a frame.
// No body gets faster than 60 units a frame, and none passes through a fixed one.
#pragma once

#include "engine/physics/body.h"

class b2World;

namespace frostfin {

class ContactLog;

class Physics {
public:
    Physics();
    ~Physics();

    /// Harmless while it runs; resumes a paused world.
    void start();
    void pause();
    /// In m/s². (0, 9.8) at first.
    void setGravity(Point gravity);

    /// Replaces a body that the object had.
    Ref<Body> addBody(const Ref<DisplayObject>& object, const BodyOptions& options = {});
    Ref<Body> bodyOf(const Ref<DisplayObject>& object) const;

    /// After the bodies' own listeners, once for each pair.
    Signal<void(const Collision&)> collisions;
    Signal<void(const Impact&)> impacts;

    // For the engine.
    void step();

private:
    friend class Body;

    void simulate();
    void deliverReports();

    std::unique_ptr<ContactLog> pContacts;
    std::unique_ptr<b2World> pWorld;
    b2Body* pGround;  // what touch joints pull from
    std::vector<Ref<Body>> pBodies;
    bool pIsRunning = false;
};

Physics& physics();

}  // namespace frostfin
