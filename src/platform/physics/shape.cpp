/*
 * Mirrors colliders as Bullet shapes and tests them against rays, spheres and each other.
 * Shape::All refreshes the shape of each live collider before handing it out, and the tests rely
 * on the solid, pose and bounds set there. Refresh compares what it last saw with the present and
 * rebuilds the solid only when geometry or scale changed. Touch tests compare boxes first, then
 * ask Bullet about convex pairs, or about a convex solid and the triangles near it.
 */
#include "platform/physics/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/body.h"
#include "platform/scene/roster.h"

namespace tolvo::physics {
namespace {

using Kind = Geometry::Kind;

constexpr float kSmallest = 0.0001f;
constexpr float kHullMargin = 0.005f;
// Rotating a scaled object disturbs the last digits of its world scale.
constexpr float kScaleTolerance = 0.001f;
// Widens the box that shortens a ray, so that the cast starts before the surface and ends behind
// it. Without it a flat box would leave no stretch to cast along.
constexpr float kRayLeadIn = 0.05f;

std::uint64_t nextSerial = 0;
// Starts ahead of indexedVersion, so the first lookup builds the index.
std::uint32_t currentBodiesVersion = 1;

// Looks from the object up through its parents. The index of bodies is shared by all shapes and
// rebuilt only after ForgetBodies has raised the version.
Body* NearestLiveBody(Ref<Object> object) {
    static std::unordered_map<const Object*, Body*> bodies;
    static std::uint32_t indexedVersion = 0;
    if (std::exchange(indexedVersion, currentBodiesVersion) != currentBodiesVersion) {
        bodies.clear();
        for (Body* body : Roster<Body>::Members()) bodies.emplace(body->object.Get(), body);
    }
    for (; object; object = object->Parent()) {
        if (const auto found = bodies.find(object.Get()); found != bodies.end()) return found->second;
    }
    return nullptr;
}

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// The mesh must have vertices; MakeSolid checks for triangles before calling. The hull is not
// shrunk, and points inside it are left out.
std::vector<Vec3> HullCorners(const Mesh& mesh) {
    btConvexHullComputer hull;
    hull.compute(&mesh.vertices.front().position.x, sizeof(Vertex), static_cast<int>(mesh.vertices.size()), 0, 0);
    std::vector<Vec3> corners;
    for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(FromBullet(hull.vertices[i]));
    return corners;
}

// Bullet reads the mesh in place, so the tree keeps it alive.
std::shared_ptr<btBvhTriangleMeshShape> TriangleTree(const MeshPtr& mesh) {
    btIndexedMesh view;
    view.m_numTriangles = mesh->TriangleCount();
    view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    view.m_numVertices = static_cast<int>(mesh->vertices.size());
    view.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh->vertices.front().position);
    view.m_vertexStride = sizeof(Vertex);
    const std::shared_ptr<btTriangleIndexVertexArray> array(new btTriangleIndexVertexArray);
    array->addIndexedMesh(view);
    // The deleter also holds the index array, which the tree refers to by plain pointer.
    return {new btBvhTriangleMeshShape(array.get(), true), [mesh, array](auto* tree) { delete tree; }};
}

Bounds BoundsOf(const btCollisionShape& solid, const btTransform& at) {
    btVector3 min, max;
    solid.getAabb(at, min, max);
    return {FromBullet(min), FromBullet(max)};
}

// Bullet measures between cores without their margins, so the margins are added back. Spheres of
// radius 0.5 and 1 have points as cores: with centers 1.4 apart the gap is 1.4, below 1.5, and
// they touch. Overlapping cores have no gap and count as touching.
bool ConvexTouch(const btConvexShape& a, const btTransform& aAt, const btConvexShape& b, const btTransform& bAt) {
    btGjkEpaSolver2::sResults gap;
    const bool coresApart = btGjkEpaSolver2::Distance(&a, aAt, &b, bAt, aAt.getOrigin() - bAt.getOrigin(), gap);
    return !coresApart || gap.distance <= a.getMargin() + b.getMargin();
}

struct TriangleSearch : btTriangleCallback {
    TriangleSearch(const btConvexShape& solid, const btTransform& inMeshSpace) : convex(solid), at(inMeshSpace) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        // Bullet goes on visiting triangles after a hit; the flag spares them the costly test.
        touched = touched || ConvexTouch(convex, at, triangle, btTransform::getIdentity());
    }

    const btConvexShape& convex;
    btTransform at;
    bool touched = false;
};

bool Touch(const btCollisionShape& a, const btTransform& aAt, const btCollisionShape& b, const btTransform& bAt) {
    // Puts the convex solid first. Two triangle trees never touch.
    if (!a.isConvex()) return b.isConvex() && Touch(b, bAt, a, aAt);
    const auto& convex = static_cast<const btConvexShape&>(a);
    if (b.isConvex()) return ConvexTouch(convex, aAt, static_cast<const btConvexShape&>(b), bAt);
    // Moving the one convex solid into the mesh's space saves moving every triangle.
    TriangleSearch search(convex, bAt.inverseTimes(aAt));
    const Bounds near = BoundsOf(convex, search.at);
    static_cast<const btConcaveShape&>(b).processAllTriangles(&search, ToBullet(near.min), ToBullet(near.max));
    return search.touched;
}

// The stretch of a ray, as distances along it, that lies within a box.
std::optional<std::pair<float, float>> Clip(Ray ray, float maxDistance, const Bounds& box) {
    // Narrows the stretch axis by axis. For a ray from 0 along x and a box from 4 to 6, the
    // lead-in gives 3.95 to 6.05.
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - kRayLeadIn - ray.origin[axis];
        const float high = box.max[axis] + kRayLeadIn - ray.origin[axis];
        // A ray parallel to these two sides cannot be divided by its direction: it runs between
        // them all the way or misses.
        if (ray.direction[axis] == 0) {
            if (low > 0 || high < 0) return {};
            continue;
        }
        enter = std::max(enter, std::min(low / ray.direction[axis], high / ray.direction[axis]));
        leave = std::min(leave, std::max(low / ray.direction[axis], high / ray.direction[axis]));
    }
    if (enter >= leave) return {};
    return std::pair(enter, leave);
}

}  // namespace

// The list is shared and refilled by each call, so it must not be kept or walked across another
// call.
const std::vector<Shape*>& Shape::All() {
    static std::vector<Shape*> shapes;
    shapes.clear();
    for (Collider* live : Roster<Collider>::Members()) {
        live->shape->Refresh();
        shapes.push_back(live->shape.get());
    }
    return shapes;
}

void Shape::ForgetBodies() {
    ++currentBodiesVersion;
}

Shape::Shape(Collider& owner) : collider(owner), serial(++nextSerial) {}

void Shape::Refresh() {
    const Object& object = *collider.object;
    // A shape without a solid counts as moved, so its first refresh sets everything.
    const bool moved = std::exchange(poseVersion, object.PoseVersion()) != object.PoseVersion() || !solid;
    // The exchange stands first so that the version is recorded even when the object has moved.
    if (std::exchange(bodiesVersion, currentBodiesVersion) != currentBodiesVersion || moved) {
        const Ref<Body> nearest = NearestLiveBody(collider.object);
        if (std::exchange(body, nearest).Id() != nearest.Id()) ++version;
    }
    if (std::exchange(wasTrigger, collider.isTrigger) != collider.isTrigger) ++version;

    Geometry wanted = collider.Describe();
    // Bullet's triangle trees are not meant for dynamic bodies, so a mesh on one is replaced by
    // its hull. A change of isKinematic therefore shows up as changed geometry.
    if (wanted.kind == Kind::Triangles && body && !body->isKinematic) wanted.kind = Kind::Hull;
    const Vec3 worldScale = moved ? object.WorldScale() : scale;
    // The comparison is with the scale last built, so small changes add up until they pass the
    // tolerance. At a scale of 2 that is 0.002.
    const bool reshaped =
        !solid || wanted != geometry || Largest(worldScale - scale) > kScaleTolerance * Largest(scale);
    if (!moved && !reshaped) return;

    if (reshaped) {
        // Tree and corners are unscaled and outlive a mere change of scale. This must be compared
        // before the geometry is overwritten.
        if (wanted.mesh != geometry.mesh) {
            triangles.reset();
            hullCorners.clear();
        }
        geometry = std::move(wanted);
        scale = worldScale;
        BuildSolid();
    }
    pose = {object.ToWorld(geometry.center), object.Rotation()};
    // Bullet's capsule stands along y, so the pose turns it onto the real axis. An axis of no
    // length has no direction to turn to.
    if (geometry.kind == Kind::Capsule && Length(geometry.extent * scale) > kSmallest) {
        pose.rotation *= FromToRotation(kUp, Normalized(geometry.extent * scale));
    }
    bounds = BoundsAt(pose);
    ++version;
}

void Shape::BuildSolid() {
    solid = MakeSolid();
    const Bounds local = BoundsAt({});
    // A box with half sides 1, 2 and 2 around its origin gets thickness 1 and reach 3, the
    // distance to its farthest corner. Triangle trees have no thickness.
    const Vec3 half = local.Size() / 2.f;
    thickness = solid->isConvex() ? std::min({half.x, half.y, half.z}) : 0;
    reach = Length(glm::max(glm::abs(local.min), glm::abs(local.max)));
}

std::shared_ptr<btCollisionShape> Shape::MakeSolid() {
    using Solid = std::shared_ptr<btCollisionShape>;
    // Uneven scaling cannot flatten a radius, so the largest factor counts: 0.5 scaled by 1, 2, 1
    // becomes 1.
    const float radius = std::max(geometry.radius * Largest(scale), kSmallest);
    const Vec3 extent = glm::max(glm::abs(geometry.extent * scale), kSmallest);
    if (geometry.kind == Kind::Box) return Solid(new btBoxShape(ToBullet(extent)));
    if (geometry.kind == Kind::Capsule) return Solid(new btCapsuleShape(radius, 2 * Length(extent)));
    const bool hasVolume = geometry.mesh && geometry.mesh->TriangleCount() > 0 && scale.x * scale.y * scale.z != 0;
    // A mesh that has no triangles, or is flattened by a zero scale, also ends as a sphere, since
    // Bullet could not build a solid from it.
    if (!hasVolume) return Solid(new btSphereShape(radius));

    if (geometry.kind == Kind::Triangles) {
        if (!triangles) triangles = TriangleTree(geometry.mesh);
        // The scaled shape points to the shared tree, so its deleter keeps that tree alive.
        return Solid(new btScaledBvhTriangleMeshShape(triangles.get(), ToBullet(scale)),
                     [tree = triangles](auto* scaled) { delete scaled; });
    }
    if (hullCorners.empty()) hullCorners = HullCorners(*geometry.mesh);
    const std::shared_ptr<btConvexHullShape> hull(new btConvexHullShape);
    hull->setMargin(kHullMargin);
    // Passing false puts off the bounds, which are worked out once after the last corner.
    for (const Vec3& corner : hullCorners) hull->addPoint(ToBullet(corner * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

std::optional<RayHit> Shape::Raycast(Ray ray, float maxDistance) const {
    // Bullet's cast is only as exact as the ray is short.
    const auto stretch = Clip(ray, maxDistance, bounds);
    if (!stretch) return {};
    const auto [enter, leave] = *stretch;
    const btTransform from = ToBullet(Pose{ray.At(enter)});
    const btTransform to = ToBullet(Pose{ray.At(leave)});
    btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
    btCollisionObject target;
    btCollisionWorld::rayTestSingle(from, to, &target, solid.get(), ToBullet(pose), nearest);
    if (!nearest.hasHit()) return {};
    // A ray that starts inside a convex solid does not hit it. This can only be so when the
    // stretch begins at the origin.
    if (enter == 0 && solid->isConvex() && TouchesSphere(ray.origin, kSmallest)) return {};
    // The fraction counts along the stretch, not the ray: 0.25 of a stretch from 4 to 8 is a
    // distance of 5.
    const float distance = Lerp(enter, leave, nearest.m_closestHitFraction);
    return RayHit{&collider, Mover(), ray.At(distance), Normalized(FromBullet(nearest.m_hitNormalWorld)), distance};
}

bool Shape::TouchesSphere(Vec3 center, float radius) const {
    return Intersects(bounds, {center - radius, center + radius}) &&
           Touch(btSphereShape(radius), ToBullet(Pose{center}), *solid, ToBullet(pose));
}

// Takes both poses from the caller instead of the stored ones, so the boxes are computed anew.
bool Shape::Touches(const Pose& at, const Shape& other, const Pose& otherAt) const {
    return Intersects(BoundsAt(at), other.BoundsAt(otherAt)) &&
           Touch(*solid, ToBullet(at), *other.solid, ToBullet(otherAt));
}

Bounds Shape::BoundsAt(const Pose& at) const {
    return BoundsOf(*solid, ToBullet(at));
}

Ref<Object> Shape::Mover() const {
    return body ? body->object : collider.object;
}

}  // namespace tolvo::physics
