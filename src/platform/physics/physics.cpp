/*
 * Answers ray and overlap questions by testing the live colliders one by one, and runs the physics
 * step. The 3D questions get their shapes from Shape::All, which refreshes them first. What must
 * last from one step to the next lives in the state, made by the first Step and dropped by Reset.
 */
#include "platform/physics/physics.h"

#include "platform/physics/dynamics.h"
#include "platform/scene/roster.h"

namespace tolvo::Physics {
namespace {

using physics::Shape;

struct State {
    physics::Dynamics dynamics;
    physics::Contacts contacts;
};

std::optional<State> state;

bool IsOn(const Component& component, LayerMask mask) {
    return (LayerBit(component.object->layer) & mask) != 0;
}

}  // namespace

std::optional<RayHit> Raycast(Ray ray, float maxDistance, LayerMask mask) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, mask);
    if (hits.empty()) return {};
    return hits.front();
}

std::vector<RayHit> RaycastAll(Ray ray, float maxDistance, LayerMask mask) {
    std::vector<RayHit> hits;
    // Unit length makes hit distances world distances; a ray without a direction hits nothing.
    ray.direction = Normalized(ray.direction);
    if (ray.direction == kZero) return hits;
    for (const Shape* shape : Shape::All()) {
        if (!IsOn(shape->collider, mask)) continue;
        if (const std::optional<RayHit> hit = shape->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    // Hits at equal distance keep the order of Shape::All.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    for (const Shape* shape : Shape::All()) {
        if (IsOn(shape->collider, mask) && shape->TouchesSphere(center, radius)) found.emplace_back(&shape->collider);
    }
    return found;
}

Ref<Collider2D> OverlapPoint(Vec2 worldPoint, LayerMask mask) {
    Collider2D* nearest = nullptr;
    for (Collider2D* collider : Roster<Collider2D>::Members()) {
        if (!IsOn(*collider, mask) || !collider->Contains(worldPoint)) continue;
        if (!nearest || collider->object->Position().z < nearest->object->Position().z) nearest = collider;
    }
    return nearest;
}

void Step() {
    if (!state) state.emplace();
    // Needs its own statement before the next: the bodies must have moved when Shape::All
    // refreshes the shapes for the contacts.
    std::vector<physics::Contact> collisions = state->dynamics.Step();
    state->contacts.Advance(Shape::All(), std::move(collisions));
}

void Reset() {
    state.reset();
}

}  // namespace tolvo::Physics
