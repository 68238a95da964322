/*
 * Drives the world one frame at a time and passes on what touched. While running, a step brings
 * bodies to their objects, advances Box2D, moves the objects to the bodies and only then calls
 * listeners. While paused, bodies merely follow their objects.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include "engine/physics/contactlog.h"
#include "engine/physics/units.h"

namespace frostfin {
namespace {

constexpr Point kEarthGravity{0, 9.8};
constexpr int kVelocityIterations = 12, kPositionIterations = 8;
constexpr double kPushStride = 12;  // small against any ball, which is thus shoved ahead and not jumped over

}  // namespace

Physics::Physics()
    : pContacts(std::make_unique<ContactLog>()), pWorld(std::make_unique<b2World>(units::toVector(kEarthGravity))) {
    pWorld->SetContactListener(pContacts.get());
    // A force has to act through each slice of a frame, so simulate clears forces itself after the
    // last one.
    pWorld->SetAutoClearForces(false);
    const b2BodyDef ground;
    pGround = pWorld->CreateBody(&ground);
}

// The loop ends only because removeSelf takes the body out of pBodies. It runs while the world
// still exists.
Physics::~Physics() {
    while (!pBodies.empty()) pBodies.back()->removeSelf();
}

void Physics::start() {
    pIsRunning = true;
}

void Physics::pause() {
    pIsRunning = false;
}

void Physics::setGravity(Point gravity) {
    if (pWorld->GetGravity() == units::toVector(gravity)) return;
    pWorld->SetGravity(units::toVector(gravity));
    // Box2D leaves sleeping bodies asleep when gravity changes, and they would hang where they
    // are.
    for (const auto& body : pBodies) body->pBody->SetAwake(true);
}

Ref<Body> Physics::addBody(const Ref<DisplayObject>& object, const BodyOptions& options) {
    if (const auto old = bodyOf(object)) old->removeSelf();
    Ref<Body> body(std::make_shared<Body>(*this, object, options));
    // An inactive body is returned but not listed, so bodyOf and step pass it by.
    if (body->isActive()) pBodies.push_back(body);
    return body;
}

Ref<Body> Physics::bodyOf(const Ref<DisplayObject>& object) const {
    const auto found = std::ranges::find_if(pBodies, [&](const auto& body) { return body->pObject == object; });
    return found == pBodies.end() ? Ref<Body>() : *found;
}

void Physics::step() {
    if (pIsRunning) {
        simulate();
        deliverReports();
    } else {
        for (const auto& body : pBodies) body->followObject();
    }
}

// The frame is cut into slices only while a fixed body is being moved fast.
void Physics::simulate() {
    double longestPush = 0;
    for (const auto& body : pBodies) {
        if (body->pushDistance() == 0) body->followObject();
        longestPush = std::max(longestPush, body->pushDistance());
    }
    // A push of 30 units gives ceil(30 / 12) = 3 slices, each a third of the frame's time.
    const int slices = std::max(1, static_cast<int>(std::ceil(longestPush / kPushStride)));
    for (int left = slices; left > 0; --left) {
        // The share is of what remains: with three slices 1/3, 1/2 and 1, so 30 units go as 10, 10
        // and 10.
        for (const auto& body : pBodies) body->followObject(1.0 / left);
        pWorld->Step(1.0f / (kFramesPerSecond * slices), kVelocityIterations, kPositionIterations);
    }
    pWorld->ClearForces();
    for (const auto& body : pBodies) body->moveObject();
}

void Physics::deliverReports() {
    using Kind = ContactLog::Entry::Kind;
    // The entries are taken out first, so contacts that end because a listener removes a body do
    // not disturb this loop. Each entry keeps its two bodies alive.
    for (const auto& entry : pContacts->take()) {
        const auto tell = [&entry](Body& self, Body& other, auto& collisionSignal, auto& impactSignal) {
            // Asked anew before each report, as an earlier listener may have ended either body.
            if (!self.isActive() || !other.isActive()) return;
            if (entry.kind == Kind::impact)
                impactSignal.emit({self.pObject, other.pObject, entry.force});
            else
                collisionSignal.emit({entry.kind == Kind::began, self.pObject, other.pObject});
        };
        Body &first = *entry.first, &second = *entry.second;
        tell(first, second, first.pCollisions, first.pImpacts);
        tell(second, first, second.pCollisions, second.pImpacts);
        tell(first, second, collisions, impacts);
    }
}

}  // namespace frostfin
