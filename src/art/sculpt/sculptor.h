// Makes a species' finished model: meshes its figure, simplifies it to each level of detail, and gives every vertex
// its normal, bones, shading and place in the coat's pattern. This takes a few tenths of a second, so the build does
// it.
#pragma once

#include "art/sculpt/model.h"
#include "art/sculpt/species.h"

namespace tolvo::art::sculpt {

Model Sculpt(const Species& species);

}  // namespace tolvo::art::sculpt
