/*
 * Connects colliders to the simulation: an enabled one holds a shape, made from its description in
 * the object's own space, and is listed in a roster. Flat ones only join a roster and test points
 * themselves.
 */
#include "platform/physics/collider.h"

#include "platform/physics/body.h"
#include "platform/physics/shape.h"
#include "platform/scene/roster.h"

namespace tolvo {

using physics::Geometry;

Ref<Body> Collider::AttachedBody() const {
    if (!shape) return object->GetInParents<Body>();
    shape->Refresh();
    return shape->body;
}

Bounds Collider::WorldBounds() const {
    // A disabled collider has no shape, so a temporary one is measured and dropped on return.
    const auto current = shape ? shape : std::make_shared<physics::Shape>(const_cast<Collider&>(*this));
    current->Refresh();
    return current->bounds;
}

void Collider::OnEnable() {
    shape = std::make_shared<physics::Shape>(*this);
    // Joins after the shape is made and leaves before it is dropped, so a listed collider has one.
    Roster<Collider>::Join(this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(this);
    shape.reset();
}

Geometry BoxCollider::Describe() const {
    return {.kind = Geometry::Kind::Box, .center = center, .extent = size / 2.f};
}

Geometry SphereCollider::Describe() const {
    return {.kind = Geometry::Kind::Sphere, .center = center, .radius = radius};
}

Geometry CapsuleCollider::Describe() const {
    // From (0, 0, 0) to (0, 2, 0), both the middle and the half axis are (0, 1, 0).
    return {Geometry::Kind::Capsule, center + (start + end) / 2.f, (end - start) / 2.f, radius};
}

Geometry MeshCollider::Describe() const {
    return {.kind = convex ? Geometry::Kind::Hull : Geometry::Kind::Triangles, .center = center, .mesh = mesh};
}

bool Collider2D::Contains(Vec2 worldPoint) const {
    const Vec3 scale = object->WorldScale();
    // A flattened object cannot map the point back into its own space.
    if (scale.x == 0 || scale.y == 0) return false;
    return Rect::Around(center, size).Contains(Vec2(object->ToLocal({worldPoint, object->Position().z})));
}

void Collider2D::OnEnable() {
    Roster<Collider2D>::Join(this);
}

void Collider2D::OnDisable() {
    Roster<Collider2D>::Leave(this);
}

}  // namespace tolvo
