// Meshes the parts of a figure that are too small or too sharp for the blended skin: horns, claws, noses, feathers,
// and the eyes with their brows and the lashes that stand in for them while they are shut.
#pragma once

#include "art/sculpt/body_plan.h"
#include "art/sculpt/model.h"

namespace tolvo::art::sculpt {

// Both sides of them. No curve strays further than `tolerance` from its true shape; what is smaller is left out.
InkedMesh MeshSolids(const Figure& figure, Detail detail, float tolerance);

}  // namespace tolvo::art::sculpt
