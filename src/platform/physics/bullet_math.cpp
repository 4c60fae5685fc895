/*
 * Copies vectors and poses between the game's types and Bullet's, and blends two poses, the
 * position along a line and the rotation along an arc.
 */
#include "platform/physics/bullet_math.h"

#include <LinearMath/btTransform.h>

namespace tolvo::physics {

Pose Blend(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
}

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const Pose& pose) {
    const Quat turn = pose.rotation;
    // `btQuaternion` takes w last, `Quat` takes it first, so the order changes here and on the way
    // back.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace tolvo::physics
