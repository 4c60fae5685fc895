// All that the creatures of one species and size share: the baked model, its skeleton and stances, and its meshes.
#pragma once

#include <map>
#include <memory>

#include "art/creatures/stances.h"
#include "platform/render/mesh_renderer.h"

namespace tolvo::art {

// Read afresh, with the one mesh: all the species' meshes would take 30 MB. A height of 0 is the natural one.
// Throws for an unknown species.
Model LoadModel(std::string_view species, Detail detail, float height = 0);

class Breed {
public:
    // Made on demand, and kept for as long as a creature needs it.
    static std::shared_ptr<Breed> Of(std::string_view species, float height);
    Breed(std::string_view ofSpecies, float atHeight);

    MeshPtr MeshFor(Detail detail, int skin);
    Material MaterialFor(int skin) const;

    const Model model;  // With the mesh of normal detail.
    const Skeleton skeleton;
    const Stances stances;

private:
    std::string species;
    float height;
    std::map<std::pair<Detail, int>, MeshPtr> meshes;
};

}  // namespace tolvo::art
