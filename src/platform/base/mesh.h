// Triangle geometry in main memory, shared between the objects that show it and never changed once shared.
// A triangle (a, b, c) faces the way cross(b - a, c - a) points. Vertex colours multiply the material's colour, so
// a many-coloured prop is one mesh and one draw call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace tolvo {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;  // (0, 0) is a picture's bottom left.
    Color color;
};

// The bones that move one vertex. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

// How far each vertex moves when the shape's weight is 100.
struct BlendShape {
    std::string name;
    std::vector<Vec3> offsets;
};

struct Mesh {
    static constexpr int kMaxBones = 48;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SkinWeights> skin;  // Empty, or one for each vertex.
    std::vector<Mat4> bindPoses;    // For each bone, from mesh space to the bone's space at rest.
    std::vector<BlendShape> blendShapes;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds ComputeBounds() const;
    // Gives each vertex the area-weighted normal of the triangles around it.
    void ComputeNormals();
    // Adds another mesh's vertices and triangles, moved by `transform` and multiplied by `tint`.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = kWhite);
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace tolvo
