/*
 * Copies the triangles of the posed animal's near side, cuts them to three nested rectangles and
 * lifts each copy a little further off the skin, which gives cloth, tape and bare window in one
 * prop. NearSide collects the triangles once in the bench's space, Layer clips them through
 * Trimmed, and Drape stacks the results. The shape is taken at the moment of the call, so the
 * animal must already hold its pose.
 */
#include "scenes/rescue/drape.h"

#include "art/props/prop.h"

namespace tolvo::scenes {
namespace {

using art::Bone;
using art::Shape;
using Polygon = std::vector<Vertex>;

constexpr Color kCloth = Rgb(0x1FB5A0);
constexpr Color kBareSkin = Rgb(0xFFE6C7);
constexpr float kMargin = 0.2f;
constexpr float kTape = 0.035f;
// Each layer lies this far above the one below.
constexpr float kLayerGap = 0.008f;

// Keeps what lies on the side of the line through `point` that `inwards` points to.
Polygon Trimmed(const Polygon& polygon, Vec2 point, Vec2 inwards) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float from = glm::dot(Vec2(a.position) - point, inwards);
        const float to = glm::dot(Vec2(b.position) - point, inwards);
        if (from >= 0) kept.push_back(a);
        if ((from >= 0) == (to >= 0)) continue;
        // The two distances lie on different sides of zero here, so the divisor cannot be zero:
        // 0.3 inside and -0.1 outside give t = 0.75.
        const float t = from / (from - to);
        kept.push_back({Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t))});
    }
    return kept;
}

bool IsCovered(Bone bone) {
    // Both tests compare enum values, so they rest on the order in which Bone lists its members.
    return bone <= Bone::Neck || (bone >= Bone::FrontLegRight && bone <= Bone::HindPawRight);
}

// The triangles of the body that face the camera, in the bench's space.
std::vector<Polygon> NearSide(const CloseUp& set) {
    const Mesh& mesh = *set.animal.GetRenderer()->mesh;
    std::vector<Vertex> vertices = set.animal.PosedVertices();
    for (Vertex& vertex : vertices) {
        vertex = {set.bench->ToLocal(vertex.position), glm::inverse(set.bench->Rotation()) * Normalized(vertex.normal)};
    }
    std::vector<Polygon> triangles;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::uint32_t first = mesh.indices[i];
        // The first corner decides for the whole triangle. The camera looks along +z, so a normal
        // with z above 0.5 points well away from it.
        if (!IsCovered(Bone{mesh.skin[first].bones[0]}) || vertices[first].normal.z > 0.5f) continue;
        triangles.push_back({vertices[first], vertices[mesh.indices[i + 1]], vertices[mesh.indices[i + 2]]});
    }
    return triangles;
}

Shape Layer(const std::vector<Polygon>& skin, Rect area, float lift) {
    Mesh mesh;
    for (Polygon piece : skin) {
        for (const Vec2& axis : {Vec2{1, 0}, Vec2{0, 1}})
            piece = Trimmed(Trimmed(piece, area.min, axis), area.max, -axis);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vertex& corner : piece)
            mesh.vertices.push_back({corner.position + corner.normal * lift, corner.normal});
        // A fan from the first corner: a triangle with one corner cut off has four corners and
        // gives two triangles, while a piece clipped away to nothing gives none.
        for (std::uint32_t i = 2; i < piece.size(); ++i) {
            mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
        }
    }
    return Shape(std::move(mesh));
}

}  // namespace

Node Drape(const CloseUp& set, Vec2 window) {
    const std::vector<Polygon> skin = NearSide(set);
    const Vec2 reach = window / 2.f + kMargin;
    const Shape layers = Layer(skin, {-reach, {reach.x, 2 * set.girth}}, kLayerGap).Paint(kCloth) +
                         Layer(skin, Rect::Around({}, window + 2 * kTape), 2 * kLayerGap).Paint(kWhite) +
                         Layer(skin, Rect::Around({}, window), 3 * kLayerGap).Paint(kBareSkin);
    const Node drape = art::Prop(set.bench, "Drape", layers);
    drape->Get<MeshRenderer>()->castShadows = false;
    return drape;
}

}  // namespace tolvo::scenes
