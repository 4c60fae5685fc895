// What grows in each environment, and where. Plants of one kind share their meshes, so each kind costs one draw call
// near and one far, and only the specimens in view are drawn.
#pragma once

#include "art/landscape/environment.h"
#include "art/landscape/terrain.h"
#include "platform/base/mesh.h"

namespace tolvo::art {

struct PlantKind {
    MeshPtr near;
    MeshPtr far;  // May be empty.
    float share = 1;
    float size = 1;
    bool squared = false;  // Buildings keep to the street grid.
    Bounds bounds;
};

struct Flora {
    std::vector<PlantKind> cover;
    std::vector<PlantKind> shrubs;
    std::vector<PlantKind> trees;
    std::vector<PlantKind> farTrees;
    float openness = 1;      // Spreads the shrubs and trees, or below 1 crowds them.
    bool bareGlade = false;  // Paved, so that nothing grows on it.
};

struct Plant {
    const PlantKind* kind;
    Vec3 position;
    float yaw;
    float scale;
    Color tint;
};

const Flora& FloraOf(Environment environment);
std::vector<Plant> Scatter(const Flora& flora, const Terrain& terrain);

}  // namespace tolvo::art
