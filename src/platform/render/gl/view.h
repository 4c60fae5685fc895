// What one camera sees, sorted for drawing, and the box that the sun's shadow map should cover for it.
// Gathering it touches no drawing state.
#pragma once

#include <optional>

#include "platform/render/camera.h"
#include "platform/render/gl/mesh_drawer.h"

namespace tolvo::gl {

struct BlendedItem {
    const Renderer* renderer = nullptr;
    MeshItem geometry;  // Without a mesh for what the painter draws.
    int layer = 0;
    float depth = 0;
};

struct ShadowFit {
    Mat4 worldToClip;
    float texel = 0;  // In world units.
    std::vector<MeshItem> casters;
};

struct View {
    explicit View(const Camera& viewer);

    bool HasMeshes() const;
    // Nothing if no shadow would fall in view.
    std::optional<ShadowFit> FitShadows(Quat sunRotation, float shadowDistance, int mapSide) const;

    const Camera& camera;
    Mat4 worldToClip;
    std::vector<MeshItem> solids;  // Near to far, with those that one call can draw side by side.
    std::vector<BlendedItem> blended;

private:
    bool Sees(const Bounds& bounds) const;
    float DepthOf(Vec3 point) const;
    void Add(const MeshRenderer& renderer);
    float ShadowReach(float shadowDistance) const;

    std::array<Vec4, 6> planes;
    std::vector<MeshItem> casters;
};

// Whether one call can draw both with the first one's material.
bool LookAlike(const MeshItem& a, const MeshItem& b);

}  // namespace tolvo::gl
