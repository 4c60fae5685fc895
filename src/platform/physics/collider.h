// Shapes that bodies bump into, triggers notice and rays hit. Sizes are in the object's own space and scale with it.
// A collider belongs to the nearest `Body` on or above its object; without one it is static, yet follows its object.
// Two colliders report a trigger contact when either is a trigger and at least one belongs to a body, kinematic or
// not, and they do not share it. The callbacks go to the components on both colliders' objects and on their bodies'
// objects. Steady motion is swept, so nothing is too fast to be noticed; a sudden jump touches only where it lands.
#pragma once

#include <memory>

#include "platform/base/mesh.h"
#include "platform/scene/object.h"

namespace tolvo {

class Body;

namespace physics {
class Shape;
struct Geometry;
}  // namespace physics

class Collider : public Component {
public:
    Ref<Body> AttachedBody() const;
    Bounds WorldBounds() const;

    // Fields may be changed at any time, and count from the next step or query.
    Vec3 center;
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;

private:
    friend class physics::Shape;

    void OnEnable() override;
    void OnDisable() override;
    virtual physics::Geometry Describe() const = 0;

    std::shared_ptr<physics::Shape> shape;  // While live.
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = kOne, Vec3 boxCenter = kZero) : size(boxSize) { center = boxCenter; }
    Vec3 size;

private:
    physics::Geometry Describe() const override;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = kZero) : radius(sphereRadius) {
        center = sphereCenter;
    }
    float radius;

private:
    physics::Geometry Describe() const override;
};

// The points within `radius` of the segment from `start` to `end`, both measured from `center`.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(Vec3 from, Vec3 to, float capsuleRadius) : start(from), end(to), radius(capsuleRadius) {}
    Vec3 start;
    Vec3 end;
    float radius;

private:
    physics::Geometry Describe() const override;
};

// The mesh's own triangles, or their convex hull, which is the only form a moving body can have.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshPtr solid, bool hull = false) : mesh(std::move(solid)), convex(hull) {}
    MeshPtr mesh;
    bool convex;

private:
    physics::Geometry Describe() const override;
};

// For builders: `AsTrigger(node.Add<BoxCollider>(size))`.
template <class C>
Ref<C> AsTrigger(Ref<C> collider) {
    collider->isTrigger = true;
    return collider;
}

struct Collision {
    Ref<Collider> collider;  // The other one.
    Ref<Object> object;      // Its body's object, or its own if it has none.
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

// A rectangle in its object's xy plane, for the point queries of flat scenes. It takes pointer events too.
class Collider2D : public Component {
public:
    explicit Collider2D(Vec2 boxSize = {1, 1}) : size(boxSize) {}
    bool Contains(Vec2 worldPoint) const;

    Vec2 size;
    Vec2 center;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvo
