// Meshes a field with surface nets, then cuts the triangles along the borders between inks.
// Every triangle ends up in one ink, so markings have clean edges at any distance without a texture.
#pragma once

#include "art/sculpt/field.h"

namespace tolvo::art::sculpt {

// Along a border each ink has its own vertex, at exactly the same position.
struct Surface {
    std::vector<Vec3> positions;
    std::vector<Ink> inks;
    std::vector<std::uint32_t> indices;
};

Surface MeshField(const Field& field, float cellSize);

}  // namespace tolvo::art::sculpt
