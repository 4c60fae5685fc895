/*
 * Holds blend shape weights and works out how much world space a mesh takes up. The vertices are
 * measured once for a mesh into rest boxes, and later calls to WorldBounds only move those boxes
 * by the present matrices of the object or of its bones. Outlines do no more here than join a
 * roster when enabled and leave it when disabled.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/scene/roster.h"
#include "platform/services/log.h"

namespace tolvo {
namespace {

void CheckShape(const MeshRenderer& renderer, int shape) {
    if (!renderer.mesh || shape < 0 || shape >= std::ssize(renderer.mesh->blendShapes))
        Fail("\"{}\" has no blend shape {}", renderer.object->Path(), shape);
}

// For a skinned mesh, a box for each bone, in that bone's space, around the vertices that mostly follow it.
std::vector<Bounds> Measure(const Mesh& mesh) {
    std::vector<Bounds> boxes(std::max<std::size_t>(mesh.bindPoses.size(), 1));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto include = [&](Vec3 point) {
            if (mesh.skin.empty()) return boxes[0].Include(point);
            const SkinWeights& skin = mesh.skin[i];
            const int bone = skin.bones[std::ranges::max_element(skin.weights) - skin.weights.begin()];
            boxes.at(bone).Include(TransformPoint(mesh.bindPoses.at(bone), point));
        };
        include(mesh.vertices[i].position);
        // Each shape counts at its full offset whatever its weight is now, so a change of weights
        // needs no new measuring.
        for (const BlendShape& shape : mesh.blendShapes) include(mesh.vertices[i].position + shape.offsets.at(i));
    }
    return boxes;
}

}  // namespace

float MeshRenderer::BlendWeight(int shape) const {
    CheckShape(*this, shape);
    // The weights stay empty until the first one is set, so a shape past their end reads as 0.
    return shape < std::ssize(blendWeights) ? blendWeights[shape] : 0;
}

void MeshRenderer::SetBlendWeight(int shape, float weight) {
    CheckShape(*this, shape);
    blendWeights.resize(mesh->blendShapes.size());
    blendWeights[shape] = weight;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    // The boxes are kept for as long as the mesh pointer stays the same; vertices edited in place
    // behind it are not measured again.
    if (measured != mesh) restBounds = Measure(*(measured = mesh));
    if (!IsSkinned()) return restBounds[0].Transformed(object->WorldMatrix());
    Bounds bounds;
    for (std::size_t i = 0; i < restBounds.size(); ++i) {
        if (!bones[i] || restBounds[i].IsEmpty()) continue;
        const Bounds part = restBounds[i].Transformed(bones[i]->WorldMatrix());
        bounds.Include(part.min);
        bounds.Include(part.max);
    }
    return bounds;
}

void Outline::OnEnable() {
    Roster<Outline>::Join(this);
}

void Outline::OnDisable() {
    Roster<Outline>::Leave(this);
}

}  // namespace tolvo
