// Conversions to and from Bullet's maths, for the sources of this folder. The numbers pass unchanged: a simulation
// runs the same in a left-handed space as in its mirror image.
#pragma once

#include "platform/base/math.h"

class btTransform;
class btVector3;

namespace tolvo::physics {

struct Pose {
    Vec3 position;
    Quat rotation = kNoRotation;
    bool operator==(const Pose&) const = default;
};

Pose Blend(const Pose& from, const Pose& to, float t);

btVector3 ToBullet(Vec3 vector);
btTransform ToBullet(const Pose& pose);
Vec3 FromBullet(const btVector3& vector);
Pose FromBullet(const btTransform& transform);

}  // namespace tolvo::physics
