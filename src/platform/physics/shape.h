// A live collider as the simulation sees it: its solid at world scale, where that stands, and which body it is on.
// `Refresh` catches up with the collider, and costs a few comparisons when nothing has changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics.h"

class btBvhTriangleMeshShape;
class btCollisionShape;

namespace tolvo::physics {

// In the object's own space.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 extent;  // From the centre to a box's corner, or to the end of a capsule's segment.
    float radius = 0;
    MeshPtr mesh;
    bool operator==(const Geometry&) const = default;
};

class Shape {
public:
    // Those of all live colliders, refreshed, oldest first.
    static const std::vector<Shape*>& All();
    // To be called whenever a body comes or goes.
    static void ForgetBodies();

    explicit Shape(Collider& owner);

    void Refresh();
    std::optional<RayHit> Raycast(Ray ray, float maxDistance) const;
    bool TouchesSphere(Vec3 center, float radius) const;
    bool Touches(const Pose& at, const Shape& other, const Pose& otherAt) const;
    Bounds BoundsAt(const Pose& at) const;
    // Its body's object, or its own if it has none.
    Ref<Object> Mover() const;

    Collider& collider;
    // Counts up as colliders come to life, which gives contacts an order that is the same in every run.
    const std::uint64_t serial;
    Ref<Body> body;
    std::shared_ptr<btCollisionShape> solid;
    Pose pose;
    Bounds bounds;
    float thickness = 0;  // Half its smallest dimension.
    float reach = 0;      // From `pose` to its farthest point.
    // Goes up with every change that could make or break a contact.
    std::uint32_t version = 0;

    // The last step's journey, kept by the trigger search.
    struct Motion {
        std::uint32_t version = 0;
        Pose from;
        Pose to;
        float travel = 0;
        float recentTravel = 0;
    } motion;

private:
    void BuildSolid();
    std::shared_ptr<btCollisionShape> MakeSolid();

    Geometry geometry;
    Vec3 scale;
    bool wasTrigger = false;
    std::uint32_t poseVersion = 0;
    std::uint32_t bodiesVersion = 0;
    // What a mesh was turned into, which outlasts changes of scale.
    std::shared_ptr<btBvhTriangleMeshShape> triangles;
    std::vector<Vec3> hullCorners;
};

inline bool Intersects(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

}  // namespace tolvo::physics
