// Draws a mesh, lit by the scene: static, skinned to bone objects, or bent by blend shapes.
// Static renderers that share a mesh and differ in nothing but pose and colour are drawn in one call.
#pragma once

#include <string>
#include <vector>

#include "platform/base/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace tolvo {

struct Material {
    static constexpr int kMaxParameters = 32;

    Color color = kWhite;  // Multiplies the vertex colours. An alpha below 1 blends the mesh.
    Color emission = kBlack;
    Sprite texture;  // Repeats.
    Vec2 tiling{1, 1};
    Vec2 offset;
    float gloss = 0.15f;  // 0 is matt, 1 is wet.
    bool lit = true;
    bool fogged = true;
    bool blended = false;  // Blends by the alpha of vertices, texture or surface even when `color` is solid.
    bool doubleSided = false;

    // Names assets/shaders/surfaces/NAME.glsl, which defines `vec4 Surface(vec4 base)`: from the sRGB product of the
    // colours and the texture to the sRGB colour that is lit. It may read `vRestPosition` and `vRestNormal` (mesh
    // space, before skinning), `vWorldPosition`, `vUv`, `uTime` and `uParameters[]`.
    std::string surface;
    std::vector<Vec4> parameters;

    bool operator==(const Material&) const = default;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shown, Material look = {}) : mesh(std::move(shown)), material(std::move(look)) {}

    // Weights run from 0 to 100. A shape that the mesh lacks throws.
    float BlendWeight(int shape) const;
    void SetBlendWeight(int shape, float weight);
    const std::vector<float>& BlendWeights() const { return blendWeights; }
    bool IsSkinned() const { return mesh && !mesh->skin.empty() && bones.size() >= mesh->bindPoses.size(); }
    Bounds WorldBounds() const;

    MeshPtr mesh;
    Material material;
    // One for each of the mesh's bind poses. A skinned mesh follows these and not its own object.
    std::vector<Ref<Object>> bones;
    bool castShadows = true;
    bool receiveShadows = true;
    // Optional lighter meshes on the same bones: one for the shadow, and one for when the bounds' diagonal is less
    // than `distantBelow` of the screen's height.
    MeshPtr shadowMesh;
    MeshPtr distantMesh;
    float distantBelow = 0.2f;

private:
    std::vector<float> blendWeights;
    mutable MeshPtr measured;
    mutable std::vector<Bounds> restBounds;
};

// While enabled, draws a rim around the meshes of its object and of all below it.
class Outline : public Component {
public:
    Color color = Rgb(0xFFF27A);
    float width = 4;  // Virtual pixels.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvo
