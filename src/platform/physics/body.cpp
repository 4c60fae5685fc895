/*
 * Sums up the pushes on a body until the next simulation step, apart for those that depend on mass
 * and those that do not, and keeps the enabled bodies and hinges in their rosters.
 */
#include "platform/physics/body.h"

#include "platform/physics/shape.h"
#include "platform/scene/roster.h"
#include "platform/time/time.h"

namespace tolvo {
namespace {

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

Vec3 OverOneStep(Vec3 push, ForceMode mode) {
    // Lasting pushes become one step's worth: were the step 0.02 seconds, a force of 10 would add
    // 0.2.
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::kFixedDelta : push;
}

}  // namespace

void Body::AddForce(Vec3 force, ForceMode mode) {
    (DependsOnMass(mode) ? impulse : velocityChange) += OverOneStep(force, mode);
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
    (DependsOnMass(mode) ? angularImpulse : angularVelocityChange) += OverOneStep(torque, mode);
}

void Body::OnEnable() {
    Roster<Body>::Join(this);
    physics::Shape::ForgetBodies();
}

void Body::OnDisable() {
    Roster<Body>::Leave(this);
    physics::Shape::ForgetBodies();
}

void Hinge::OnEnable() {
    Roster<Hinge>::Join(this);
}

void Hinge::OnDisable() {
    Roster<Hinge>::Leave(this);
}

}  // namespace tolvo
