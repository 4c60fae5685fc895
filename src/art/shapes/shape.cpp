/*
 * Builds props by copying a mesh and changing the copy, so operator+= is the only method here that
 * alters the shape it is called on. Turning and scaling go through Transformed and a matrix,
 * colouring goes through PaintBy, and bending goes through Warped, which also works out new
 * normals. Everything happens about the origin, so order counts: At before Turned swings a piece
 * around the origin, while Turned before At spins it in place.
 */
#include "art/shapes/shape.h"

#include "art/shapes/noise.h"

namespace tolvo::art {

Shape Shape::Transformed(const Mat4& matrix) const {
    Shape result;
    result.mesh.vertices.reserve(mesh.vertices.size());
    result.mesh.indices.reserve(mesh.indices.size());
    result.mesh.Append(mesh, matrix);
    return result;
}

Shape Shape::At(Vec3 offset) const {
    Shape result = *this;
    for (Vertex& vertex : result.mesh.vertices) vertex.position += offset;
    return result;
}

Shape Shape::Turned(Quat rotation) const {
    return Transformed(Compose(kZero, rotation));
}

Shape Shape::Scaled(Vec3 factors) const {
    return Transformed(Compose(kZero, kNoRotation, factors));
}

Shape Shape::Grounded() const {
    return At(0, -mesh.ComputeBounds().min.y, 0);
}

// The mirrored half is added to the original, so each call doubles the mesh, and MirroredX
// followed by MirroredZ gives four copies.
Shape Shape::MirroredX() const {
    return *this + Scaled(-1, 1, 1);
}

Shape Shape::MirroredZ() const {
    return *this + Scaled(1, 1, -1);
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape result;
    for (int i = 0; i < count; ++i) result.mesh.Append(mesh, Compose(step * static_cast<float>(i)));
    return result;
}

Shape Shape::Around(int count, Vec3 axis) const {
    Shape result;
    // Multiplying by 360.f first keeps the division in floating point. Four copies stand at 0, 90,
    // 180 and 270 degrees; none lands on 360, where it would cover the first.
    for (int i = 0; i < count; ++i) result.mesh.Append(mesh, Compose(kZero, AngleAxis(360.f * i / count, axis)));
    return result;
}

Shape Shape::Paint(Color color) const {
    return PaintBy([color](const Vertex&) { return color; });
}

Shape Shape::Paint(Color bottom, Color top) const {
    const Bounds bounds = mesh.ComputeBounds();
    return PaintBy(
        [&](const Vertex& v) { return Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, v.position.y)); });
}

Shape Shape::PaintBy(const std::function<Color(const Vertex&)>& colorOf) const {
    Shape result = *this;
    // colorOf sees the old colour, because the assignment comes after the call; Tinted depends on
    // that.
    for (Vertex& vertex : result.mesh.vertices) vertex.color = colorOf(vertex);
    return result;
}

Shape Shape::Tinted(Color tint) const {
    return PaintBy([tint](const Vertex& vertex) { return vertex.color * tint; });
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
    // The new normal is read off two short steps along the old surface.
    const float step = Length(mesh.ComputeBounds().Size()) * 0.01f;
    Shape result = *this;
    for (Vertex& vertex : result.mesh.vertices) {
        // The cross product vanishes when both vectors are parallel, so a normal close to vertical
        // is crossed with kRight instead of kUp.
        const Vec3 across = Normalized(glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? kUp : kRight));
        const Vec3 along = glm::cross(vertex.normal, across);
        const Vec3 moved = move(vertex.position);
        // The order of the factors matters: across x along is the old normal again when nothing
        // moves, and swapping them would turn the surface inside out.
        const Vec3 normal = glm::cross((move(vertex.position + across * step) - moved) / step,
                                       (move(vertex.position + along * step) - moved) / step);
        vertex.position = moved;
        if (Normalized(normal) != kZero) vertex.normal = Normalized(normal);
    }
    return result;
}

Shape Shape::Tapered(float topX, float topZ) const {
    const Bounds bounds = mesh.ComputeBounds();
    if (bounds.Size().y <= 0) return *this;
    return Warped([&](Vec3 point) {
        // Runs from 0 at the bottom to 1 at the top, so with topX 0.5 a point halfway up has its x
        // multiplied by 0.75. Warped also probes slightly outside the bounds, where the mix simply
        // carries on.
        const float rise = (point.y - bounds.min.y) / bounds.Size().y;
        return point * glm::mix(kOne, Vec3(topX, 1, topZ), rise);
    });
}

Shape Shape::Lumpy(float depth, float size, int seed) const {
    const Vec3 center = mesh.ComputeBounds().Center();
    const Vec3 shift = Vec3(7.3f, 3.1f, 5.9f) * static_cast<float>(seed);
    return Warped([&](Vec3 p) { return p + Normalized(p - center) * depth * Noise(p / (2 * size) + shift); });
}

Shape Shape::Faceted() const {
    Shape result;
    for (const std::uint32_t index : mesh.indices) {
        // The index is taken before the vertex is pushed, so it names that vertex. No two
        // triangles share one afterwards, which gives each its own normals: 12 triangles end up
        // with 36 vertices.
        result.mesh.indices.push_back(static_cast<std::uint32_t>(result.mesh.vertices.size()));
        result.mesh.vertices.push_back(mesh.vertices[index]);
    }
    result.mesh.ComputeNormals();
    return result;
}

Shape Shape::TwoSided() const {
    Shape back = *this;
    for (Vertex& vertex : back.mesh.vertices) vertex.normal = -vertex.normal;
    // Reversing the whole list also reverses the three corners within each triangle, so the copy
    // faces the other way.
    std::reverse(back.mesh.indices.begin(), back.mesh.indices.end());
    return *this + back;
}

Shape& Shape::operator+=(const Shape& other) {
    // Adding a shape to itself needs a copy first, since the insert and the loop below would
    // otherwise read from vectors that they are growing.
    if (&other == this) return *this += Shape(other);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), other.mesh.vertices.begin(), other.mesh.vertices.end());
    for (const std::uint32_t index : other.mesh.indices) mesh.indices.push_back(first + index);
    return *this;
}

}  // namespace tolvo::art
