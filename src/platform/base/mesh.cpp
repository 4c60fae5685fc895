/*
 * Measures, lights and merges triangle geometry held as vertices and index triples. Indices are
 * used unchecked, so each must name an existing vertex; one or two left over at the end are
 * ignored.
 */
#include "platform/base/mesh.h"

namespace tolvo {

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

void Mesh::ComputeNormals() {
    for (Vertex& vertex : vertices) vertex.normal = kZero;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // The cross product is twice the triangle's area long, so summing it unnormalized gives
        // large triangles more say.
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += area;
        b.normal += area;
        c.normal += area;
    }
    for (Vertex& vertex : vertices) {
        const float length = Length(vertex.normal);
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 m(transform);
    const bool mirrored = glm::determinant(m) < 0;
    // The cofactor matrix is the inverse transpose times the determinant. It keeps normals
    // perpendicular under uneven scale and exists even when a scale is 0; a negative determinant
    // flips its sign, which `mirrored` undoes.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    for (const Vertex& vertex : other.vertices) {
        const Vec3 normal = cofactors * vertex.normal * (mirrored ? -1.f : 1.f);
        const float length = Length(normal);
        vertices.push_back({TransformPoint(transform, vertex.position), length > 0 ? normal / length : kUp, vertex.uv,
                            vertex.color * tint});
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        // Mirroring reverses the winding, so two corners swap to keep the triangle facing
        // outwards.
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

}  // namespace tolvo
