// Walkers that find their own way. A `NavArea` says where they may tread; a `NavAgent` walks the shortest way over
// the nearest area to its destination, and in a straight, level line where the scene has none.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/mesh.h"
#include "platform/scene/object.h"

namespace tolvo {

namespace physics {
class NavMesh;
}

// The gentle slopes of a mesh in its object's space: ground, with whatever stands in the way appended to it.
// It is surveyed when an agent first needs it, and must not move afterwards.
class NavArea : public Component {
public:
    explicit NavArea(MeshPtr groundAndObstacles, float keptClear = 0.5f)
        : mesh(std::move(groundAndObstacles)), clearance(keptClear) {}

    const physics::NavMesh& Survey();

    MeshPtr mesh;
    float clearance;  // From edges and obstacles.

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<physics::NavMesh> navMesh;
};

// Moves its object while enabled, and turns it to face the way it goes. Agents pass through each other.
class NavAgent : public Component {
public:
    // A place that cannot be reached is approached as closely as can be. It is cheap to repeat the same one.
    void SetDestination(Vec3 place);
    std::optional<Vec3> Destination() const { return destination; }
    void ResetPath();
    // Along the way that is left; 0 without a destination.
    float RemainingDistance();
    Vec3 Velocity() const { return object->Forward() * currentSpeed; }

    float speed = 3.5f;
    float angularSpeed = 120;  // Degrees a second.
    float acceleration = 8;
    float stoppingDistance = 0;
    bool isStopped = false;

private:
    void Update() override;
    void PlanIfNeeded();
    float DistanceLeft() const;

    std::optional<Vec3> destination;
    std::optional<Vec3> leftAt;  // Where the way was last followed to. Found elsewhere, it plans anew.
    std::vector<Vec3> corners;   // The next one last.
    Ref<NavArea> area;
    float currentSpeed = 0;
};

}  // namespace tolvo
