/*
 * Walks agents along ways found on the nearest area. Each frame an agent plans anew if its
 * destination changed or its object is not where it left it, turns towards the next corner, spends
 * its stride along the corners and takes its height from the area. Corners are kept in reverse, so
 * the next one is popped off the end.
 */
#include "platform/physics/navigation.h"

#include "platform/physics/nav_mesh.h"
#include "platform/scene/roster.h"
#include "platform/time/time.h"

namespace tolvo {
namespace {

// An agent slows down until it faces its way, so that it does not slide sideways or backwards.
constexpr float kSlowestTurningPace = 0.15f;

Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

// Compares full distances, height included, so areas above one another are told apart. May survey
// areas on the way.
Ref<NavArea> NearestArea(Vec3 point) {
    NavArea* nearest = nullptr;
    float least = 0;
    for (NavArea* area : Roster<NavArea>::Members()) {
        const std::optional<Vec3> onArea = area->Survey().NearestPoint(point);
        if (!onArea || (nearest && Distance(*onArea, point) >= least)) continue;
        nearest = area;
        least = Distance(*onArea, point);
    }
    return nearest;
}

}  // namespace

// The matrix, mesh and clearance of the first call are baked in; later changes to them have no
// effect.
const physics::NavMesh& NavArea::Survey() {
    if (!navMesh) navMesh = std::make_shared<physics::NavMesh>(*mesh, object->WorldMatrix(), clearance);
    return *navMesh;
}

void NavArea::OnEnable() {
    Roster<NavArea>::Join(this);
}

void NavArea::OnDisable() {
    Roster<NavArea>::Leave(this);
}

// Only a different place clears leftAt, which makes the next PlanIfNeeded search again.
void NavAgent::SetDestination(Vec3 place) {
    if (std::exchange(destination, place) != place) leftAt.reset();
}

void NavAgent::ResetPath() {
    destination.reset();
    corners.clear();
    currentSpeed = 0;
}

float NavAgent::RemainingDistance() {
    PlanIfNeeded();
    return DistanceLeft();
}

float NavAgent::DistanceLeft() const {
    float distance = 0;
    Vec3 from = object->Position();
    for (auto corner = corners.rbegin(); corner != corners.rend(); from = *corner++)
        distance += Length(Level(*corner - from));
    return distance;
}

void NavAgent::PlanIfNeeded() {
    const Vec3 here = object->Position();
    if (!destination || leftAt == here) return;
    leftAt = here;
    area = NearestArea(here);
    corners = area ? area->Survey().FindWay(here, *destination) : std::vector{*destination};
    std::ranges::reverse(corners);
}

void NavAgent::Update() {
    PlanIfNeeded();
    const float delta = Time::Delta();
    const float left = DistanceLeft() - stoppingDistance;
    if (isStopped || corners.empty() || left <= 0) {
        currentSpeed = 0;
        return;
    }

    // A found way begins at the agent itself, and that corner would give no direction. The last
    // corner stays, so back() is valid below.
    Vec3 position = object->Position();
    while (corners.size() > 1 && Approximately(Level(corners.back()), Level(position))) corners.pop_back();
    const Vec3 way = Normalized(Level(corners.back() - position));
    if (way != kZero && speed > 0) {
        object->SetRotation(RotateTowards(object->Rotation(), LookRotation(way), angularSpeed * delta));
    }
    // At a right angle to its way an agent keeps 0.15 of its speed. One that cannot turn is not
    // slowed.
    const float pace = angularSpeed > 0 ? std::max(glm::dot(way, object->Forward()), kSlowestTurningPace) : 1;
    currentSpeed = std::min(MoveTowards(currentSpeed, speed, acceleration * delta), speed * pace);

    // What is left of the stride carries past a corner: 0.5 with a corner 0.2 away leaves 0.3 for
    // the next.
    for (float stride = std::min(currentSpeed * delta, left); stride > 0 && !corners.empty();) {
        const Vec3 corner{corners.back().x, position.y, corners.back().z};
        const float gap = Distance(position, corner);
        position = MoveTowards(position, corner, stride);
        if (stride >= gap) corners.pop_back();
        stride -= gap;
    }
    if (area) position.y = area->Survey().NearestPoint(position).value_or(position).y;
    object->SetPosition(position);
    // Read back from the object, so that the exact comparison in PlanIfNeeded holds even if
    // storing the position rounds it.
    leftAt = object->Position();
}

}  // namespace tolvo
