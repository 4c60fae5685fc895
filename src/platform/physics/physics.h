// Questions to the physical world. They see every live collider, triggers too, where its object is right now.
// A ray that starts inside a collider does not hit that collider.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace tolvo {

struct RayHit {
    Ref<Collider> collider;
    Ref<Object> object;  // The collider's body's object, or its own if it has none.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kFar = 10000;
inline constexpr LayerMask kRayLayers = ~LayerBit(kIgnoreRaysLayer);

std::optional<RayHit> Raycast(Ray ray, float maxDistance = kFar, LayerMask mask = kRayLayers);
// Nearest first.
std::vector<RayHit> RaycastAll(Ray ray, float maxDistance = kFar, LayerMask mask = kRayLayers);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);
// Of several, the one with the lowest z.
Ref<Collider2D> OverlapPoint(Vec2 worldPoint, LayerMask mask = kRayLayers);

// For the frame loop: one step of `Time::kFixedDelta` with its contact callbacks.
void Step();
void Reset();

}  // namespace Physics

}  // namespace tolvo
