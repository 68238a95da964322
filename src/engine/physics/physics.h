// Rigid bodies that move display objects, in one world of 30 units to the metre, stepped once a frame.
// A body lives in its object's parent's coordinates; moving or turning the object moves the body.
#pragma once

#include <variant>

#include "engine/display/displayobject.h"

namespace frostfin {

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
};

/// It ends with its object. An ended body is inert.
class Body {
public:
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

    /// Leaves the display object where it is.
    void removeSelf();
};

class Physics {
public:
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
};

Physics& physics();

}  // namespace frostfin
