// The ground as it is drawn: the terrain's triangles, painted per pixel with patches, trails and beaches, over a
// picture that holds the soft shadows of the plants.
#pragma once

#include "art/landscape/flora.h"
#include "platform/render/mesh_renderer.h"

namespace tolvo::art {

struct Ground {
    std::vector<MeshPtr> chunks;
    MeshPtr whole;
    Material material;
};

Ground MakeGround(const Terrain& terrain, Environment environment, const std::vector<Plant>& plants);

// A colour as a shader parameter.
inline Vec4 Parameter(Color color, float extra = 0) {
    return {color.r, color.g, color.b, extra};
}

}  // namespace tolvo::art
