/*
 * Ties a display object to a Box2D body and carries poses both ways: followObject takes the
 * object's pose to the body, and moveObject brings back what the simulation did. pPose holds the
 * last pose both agreed on, so a difference from it means that the object was moved from outside.
 * The body's origin lies at pCentre from the object's position, measured without rotation, and
 * both directions must apply the same offset. After removeSelf there is no pBody, and the public
 * calls then do nothing or give neutral values.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/physics/fixtures.h"
#include "engine/physics/physics.h"
#include "engine/physics/units.h"

namespace frostfin {
namespace {

constexpr double kLongestPush =
    300;                            // farther in one frame is a jump to a new place, which disturbs nothing on the way
constexpr float kLongestGrip = 15;  // metres
// The force limit grows with the mass, so a heavy body can be pulled as briskly as a light one.
constexpr float kJointHertz = 5, kJointDampingRatio = 0.7f, kJointForcePerKilogram = 1000;

b2BodyType toBox2d(BodyType type) {
    return type == BodyType::dynamic ? b2_dynamicBody : type == BodyType::fixed ? b2_staticBody : b2_kinematicBody;
}

/// A joint far outside a body has a lever that the solver cannot compute with, so it takes hold nearer by.
b2Vec2 gripNear(const b2Body& body, b2Vec2 anchor) {
    b2Vec2 arm = anchor - body.GetWorldCenter();
    const float length = arm.Normalize();
    // An anchor 40 metres away is held at 15 metres in the same direction. An anchor at the centre
    // gives length 0 and stays there.
    return body.GetWorldCenter() + std::min(length, kLongestGrip) * arm;
}

struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        // True tells Box2D to go on with the query, so that every fixture found is woken.
        return true;
    }
};

}  // namespace

void TouchJoint::setTarget(Point target) {
    if (pJoint) pJoint->SetTarget(units::toMetres(target));
}

void TouchJoint::removeSelf() {
    if (pJoint) pJoint->GetBodyB()->GetWorld()->DestroyJoint(pJoint);
    // Clearing the pointer makes later calls on this joint do nothing.
    pJoint = nullptr;
}

Body::Body(Physics& physics, const Ref<DisplayObject>& object, const BodyOptions& options) : pPhysics(physics) {
    // An object already removed gets no body, which is why the methods below test pBody.
    if (object->isRemoved()) return;
    pObject = object;
    pRemoval = object->onRemove([this] { removeSelf(); });

    b2BodyDef definition;
    definition.type = toBox2d(options.type);
    definition.bullet = options.isBullet;
    definition.allowSleep = options.isSleepingAllowed;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    pBody = physics.pWorld->CreateBody(&definition);

    // The way from the object's position to its own origin, turned back by its rotation so that it
    // holds for any later angle.
    const Point anchorToOrigin = rotated(object->toParent()(Point{}) - object->position(), -object->rotation);
    pCentre =
        Point{units::sane(anchorToOrigin.x), units::sane(anchorToOrigin.y)} + addFixtures(*pBody, *object, options);
    // The place for an object at 0, 0 without rotation. From there followObject carries the body
    // to the object's real pose.
    pBody->SetTransform(units::toMetres(pCentre), 0);
    followObject();
}

Point Body::velocity() const {
    return pBody ? units::fromMetres(pBody->GetLinearVelocity()) : Point{};
}

void Body::setVelocity(Point velocity) {
    if (pBody) pBody->SetLinearVelocity(units::toMetres(velocity));
}

double Body::angularVelocity() const {
    return pBody ? toDegrees(pBody->GetAngularVelocity()) : 0;
}

void Body::setAngularVelocity(double velocity) {
    if (pBody) pBody->SetAngularVelocity(toRadians(units::sane(velocity)));
}

void Body::applyForce(Point force) {
    // The last argument wakes the body, since Box2D ignores a force on one that sleeps.
    if (pBody) pBody->ApplyForceToCenter(units::toVector(force), true);
}

void Body::applyImpulse(Point impulse) {
    if (pBody) pBody->ApplyLinearImpulseToCenter(units::toVector(impulse), true);
}

void Body::applyTorque(double torque) {
    // A torque is a force times a lever, and the division turns the lever from content units into
    // metres.
    if (pBody) pBody->ApplyTorque(units::sane(torque) / units::kPerMetre, true);
}

void Body::applyAngularImpulse(double impulse) {
    if (pBody) pBody->ApplyAngularImpulse(units::sane(impulse) / units::kPerMetre, true);
}

BodyType Body::type() const {
    if (!pBody || pBody->GetType() == b2_staticBody) return BodyType::fixed;
    return pBody->GetType() == b2_dynamicBody ? BodyType::dynamic : BodyType::kinematic;
}

void Body::setType(BodyType type) {
    if (!pBody || type == this->type()) return;
    pBody->SetType(toBox2d(type));
    // Until the next moveObject the body counts as new, and pushDistance reports no push for it.
    pIsNew = true;
}

bool Body::isActive() const {
    return pBody && pBody->IsEnabled();
}

void Body::setActive(bool active) {
    if (!pBody || active == isActive()) return;
    pBody->SetEnabled(active);
    pBody->SetAwake(true);
    pIsNew = true;
}

bool Body::isAwake() const {
    return pBody && pBody->IsAwake();
}

double Body::mass() const {
    return pBody ? pBody->GetMass() : 0;
}

void Body::setFixedRotation(bool fixed) {
    if (pBody) pBody->SetFixedRotation(fixed);
}

void Body::setGravityScale(double scale) {
    if (!pBody) return;
    pBody->SetGravityScale(units::sane(scale));
    // A sleeping body would not feel the changed gravity.
    pBody->SetAwake(true);
}

void Body::setDamping(double linear, double angular) {
    if (!pBody) return;
    pBody->SetLinearDamping(units::sane(linear, 0));
    pBody->SetAngularDamping(units::sane(angular, 0));
}

Ref<TouchJoint> Body::newTouchJoint(Point anchor) {
    Ref<TouchJoint> joint(std::make_shared<TouchJoint>());
    if (!pBody) return joint;
    // The object may have moved since the last step, and the grip must be found on the body where
    // it is now.
    followObject();

    b2MouseJointDef definition;
    definition.bodyA = pPhysics.pGround;
    definition.bodyB = pBody;
    // Box2D fixes the grip on the body at the target given on creation, so that must be the nearer
    // point. The setTarget below then pulls the grip towards the real anchor.
    definition.target = gripNear(*pBody, units::toMetres(anchor));
    definition.maxForce = kJointForcePerKilogram * pBody->GetMass();
    b2LinearStiffness(definition.stiffness, definition.damping, kJointHertz, kJointDampingRatio, definition.bodyA,
                      pBody);
    joint->pJoint = static_cast<b2MouseJoint*>(pBody->GetWorld()->CreateJoint(&definition));
    joint->setTarget(anchor);
    pBody->SetAwake(true);

    // Lets go of joints that have ended, so that the list does not grow with every touch.
    std::erase_if(pJoints, [](const auto& old) { return !old->pJoint; });
    return pJoints.emplace_back(joint);
}

Handle Body::onCollision(std::function<void(const Collision&)> listener) {
    return pBody ? pCollisions.connect(pLifetime, std::move(listener)) : Handle();
}

Handle Body::onImpact(std::function<void(const Impact&)> listener) {
    return pBody ? pImpacts.connect(pLifetime, std::move(listener)) : Handle();
}

void Body::removeSelf() {
    if (!pBody) return;
    // Erasing from pBodies may drop the last other reference, and this one keeps the body alive to
    // the end of the method.
    const Ref<Body> kept(shared_from_this());
    // Destroying a body also destroys its joints in Box2D, so the handles must let go of their
    // pointers first.
    for (const auto& joint : std::exchange(pJoints, {})) joint->removeSelf();
    // pBody is null before DestroyBody runs, so a call that comes back here from a listener
    // returns at once.
    pPhysics.pWorld->DestroyBody(std::exchange(pBody, nullptr));
    std::erase(pPhysics.pBodies, kept);
    pRemoval.cancel();
    pCollisions.clear();
    pImpacts.clear();
    pObject = {};
}

Body::Pose Body::objectPose() const {
    // One NaN or infinity makes the whole sum non-finite. The last good pose then stands, and the
    // body stays put.
    if (!std::isfinite(pObject->x + pObject->y + pObject->rotation)) return pPose;
    return {{units::sane(pObject->x), units::sane(pObject->y)}, units::sane(pObject->rotation)};
}

// How far the object of a fixed body was moved since the last agreed pose: 120 units count as 120,
// but 301 count as a jump and give 0.
double Body::pushDistance() const {
    if (pIsNew || type() != BodyType::fixed || !isActive()) return 0;
    const double way = distance(pPose.position, objectPose().position);
    return way <= kLongestPush ? way : 0;
}

// The share is of the way still left, not of the whole: four even steps need 1/4, 1/3, 1/2 and 1.
// The rotation is taken over in full at once. Needs a pBody.
void Body::followObject(double share) {
    const Pose goal = objectPose();
    // Leaves a body alone that the simulation itself has moved, since moveObject stored that same
    // pose.
    if (goal == pPose) return;
    pPose = {{std::lerp(pPose.position.x, goal.position.x, share), std::lerp(pPose.position.y, goal.position.y, share)},
             goal.rotation};
    // Once at the old place, for bodies that rested there and lose their hold, and again at the
    // new place for those it now meets.
    wakeNeighbours();
    pBody->SetTransform(units::toMetres(pPose.position + rotated(pCentre, pPose.rotation)), toRadians(pPose.rotation));
    wakeNeighbours();
}

void Body::moveObject() {
    pIsNew = false;
    // Fixed, inactive and sleeping bodies were not moved by the simulation, so their objects keep
    // their pose.
    if (type() == BodyType::fixed || !isActive() || !isAwake()) return;
    pPose.rotation = toDegrees(pBody->GetAngle());
    // Undoes the offset that followObject adds, with the rotation read just before, so the
    // rotation must come first.
    pPose.position = units::fromMetres(pBody->GetPosition()) - rotated(pCentre, pPose.rotation);
    pObject->setPosition(pPose.position);
    pObject->rotation = pPose.rotation;
}

void Body::wakeNeighbours() {
    // A disabled body has no boxes in Box2D's broad phase, and GetAABB needs one.
    if (!isActive()) return;
    Waker waker;
    for (const b2Fixture* fixture = pBody->GetFixtureList(); fixture; fixture = fixture->GetNext())
        pBody->GetWorld()->QueryAABB(&waker, fixture->GetAABB(0));
}

}  // namespace frostfin
