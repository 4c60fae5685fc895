// Makes its object, with the colliders on and below it, a rigid body. Moving the object moves the body.
// A kinematic body is moved only that way, and pushes and carries the others. Units are metres, kilograms, seconds.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {

namespace physics {
class Dynamics;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Body : public Component {
public:
    // World axes that the simulation may not move it along, or turn it about.
    struct Locks {
        bool x = false;
        bool y = false;
        bool z = false;
        bool operator==(const Locks&) const = default;
    };

    // These act in the next step, also on a body that was shown or made dynamic in this same frame.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // Fields may be changed at any time, and count from the next step.
    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0;
    float angularDrag = 0.05f;
    Locks positionLocks;
    Locks rotationLocks;
    Vec3 velocity;
    Vec3 angularVelocity;  // Radians a second.

private:
    friend class physics::Dynamics;

    void OnEnable() override;
    void OnDisable() override;

    // Waiting for the next step.
    Vec3 impulse;
    Vec3 velocityChange;
    Vec3 angularImpulse;
    Vec3 angularVelocityChange;
};

// For builders: a body that only makes its triggers fire.
inline Ref<Body> AddKinematicBody(const Ref<Object>& target) {
    const Ref<Body> body = target->Add<Body>();
    body->isKinematic = true;
    return body;
}

// Lets the body on its object swing about an axis, fixed to another body or to the world.
class Hinge : public Component {
public:
    Ref<Body> connectedBody;
    Vec3 anchor;  // Both in the object's own space.
    Vec3 axis = kRight;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvo
