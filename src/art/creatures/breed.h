// All that the creatures of one species and size share: the baked model, its skeleton and stances, and its meshes.
#pragma once

#include <map>
#include <memory>

#include "art/creatures/stances.h"
#include "platform/render/mesh_renderer.h"

namespace tolvo::art {

// At its natural size; loaded once. Throws for an unknown species.
const Model& ModelOf(std::string_view species);

class Breed {
public:
    // Made on demand, and kept for as long as a creature needs it. A height of 0 is the natural one.
    static std::shared_ptr<Breed> Of(std::string_view species, float height);
    explicit Breed(Model resized) : model(std::move(resized)), skeleton(model), stances(skeleton) {}

    MeshPtr MeshFor(Detail detail, int skin);
    Material MaterialFor(int skin) const;

    const Model model;
    const Skeleton skeleton;
    const Stances stances;

private:
    std::map<std::pair<Detail, int>, MeshPtr> meshes;
};

}  // namespace tolvo::art
