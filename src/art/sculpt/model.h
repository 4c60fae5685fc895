// A finished species, as the build bakes it and the game loads it: its anatomy, its coat and a skinned mesh for each
// level of detail. Vertices carry inks rather than colours, so one mesh serves all three skins.
#pragma once

#include <string>
#include <vector>

#include "art/sculpt/coat.h"
#include "platform/base/mesh.h"

namespace tolvo::art {

struct InkedVertex {
    Vec3 position;
    Vec3 normal;
    Ink ink = Ink::Coat;
    SkinWeights skin;
    float openness = 1;  // 0 deep in a crease.
    float stripe = 0;    // Counts stripes along the spine and down the limbs.
    float cover = 0;     // How much of the skin the pattern takes here.
};

struct InkedMesh {
    std::vector<InkedVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct Model {
    Anatomy anatomy;
    Coat coat;
    Per<Detail, InkedMesh> meshes;

    // Stands it on y = 0 at this height.
    void Resize(float height);
    // Its texture coordinates are each vertex's stripe and cover.
    Mesh ToMesh(Detail detail, int skin) const;

    // The bytes are for this build only. Reading takes the one mesh, and throws std::runtime_error if they are cut
    // short.
    std::string ToBytes() const;
    static Model FromBytes(std::string_view bytes, Detail wanted);
};

// The four strongest of the weights.
SkinWeights Strongest(Per<Bone, float> weights);

}  // namespace tolvo::art
