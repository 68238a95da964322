// A rigid body, which moves a display object. It lives in the coordinates of the object's parent, and moving or
// turning the object moves the body. A number that is not finite counts as 0, and such a position is ignored.
#pragma once

#include <variant>

#include "engine/display/displayobject.h"

class b2Body;
class b2MouseJoint;

namespace frostfin {

class Physics;

enum class BodyType { dynamic, fixed, kinematic };

// Shapes are in the object's local coordinates and ignore its scale.
struct OwnBounds {};
struct CircleShape {
    double radius;
};
struct BoxShape {
    Rect rect;
    double rotation = 0;
};
struct OutlineShape {
    std::vector<Point> points;  // may be concave
};

struct BodyOptions {
    BodyType type = BodyType::dynamic;
    std::variant<OwnBounds, CircleShape, BoxShape, OutlineShape> shape;
    double density = 0;  // 0 counts as 0.01
    double friction = 0.3, bounce = 0.2;
    bool isSensor = false;
    bool isBullet = false;
    bool isSleepingAllowed = true;
};

struct Collision {
    bool began = true;  // false when the contact ends
    Ref<DisplayObject> self, other;
};

struct Impact {
    Ref<DisplayObject> self, other;
    double force = 0;  // the normal impulse
};

/// Pulls a point of a body towards a target.
class TouchJoint {
public:
    void setTarget(Point target);
    void removeSelf();

private:
    friend class Body;

    b2MouseJoint* pJoint = nullptr;  // the world's, until the joint or its body is removed
};

/// It ends with its object. An ended body is inert.
class Body : public std::enable_shared_from_this<Body> {
public:
    /// Bodies are made by Physics::addBody.
    Body(Physics& physics, const Ref<DisplayObject>& object, const BodyOptions& options);

    Point velocity() const;  // units a second
    void setVelocity(Point velocity);
    double angularVelocity() const;  // degrees a second
    void setAngularVelocity(double velocity);

    /// At the centre of mass: newtons for one step, and newton-seconds.
    void applyForce(Point force);
    void applyImpulse(Point impulse);
    /// With lengths in content units rather than metres.
    void applyTorque(double torque);
    void applyAngularImpulse(double impulse);

    BodyType type() const;
    void setType(BodyType type);
    bool isActive() const;
    void setActive(bool active);
    bool isAwake() const;
    double mass() const;
    void setFixedRotation(bool fixed);
    void setGravityScale(double scale);
    void setDamping(double linear, double angular);

    Ref<TouchJoint> newTouchJoint(Point anchor);

    /// Reports come after the step, so a listener may do anything.
    Handle onCollision(std::function<void(const Collision&)> listener);
    Handle onImpact(std::function<void(const Impact&)> listener);
    /// For a listener that only needs to know that a contact has begun.
    Handle onContact(std::function<void()> listener) {
        return onCollision([listener](const Collision& collision) {
            if (collision.began) listener();
        });
    }

    /// Leaves the display object where it is.
    void removeSelf();

private:
    friend class Physics;

    struct Pose {
        Point position;
        double rotation = 0;
        bool operator==(const Pose&) const = default;
    };

    Pose objectPose() const;
    /// How far a fixed body has to push its way to its object; 0 when it is simply put there.
    double pushDistance() const;
    /// Goes this share of the remaining way to the object.
    void followObject(double share = 1);
    void moveObject();
    void wakeNeighbours();

    Physics& pPhysics;
    Ref<DisplayObject> pObject;
    b2Body* pBody = nullptr;  // the world's, until the body is removed
    Point pCentre;            // from the object's position to the middle of the shape, before turning
    Pose pPose;               // where the body has its object
    bool pIsNew = true;
    std::vector<Ref<TouchJoint>> pJoints;
    Handle pRemoval;
    Lifetime pLifetime;
    Signal<void(const Collision&)> pCollisions;
    Signal<void(const Impact&)> pImpacts;
};

}  // namespace frostfin
