// Turns a species' proportions into shapes on bones: torso, neck, head, jaw, limbs and tail, then its features.
// The result is still in the row's own units.
#pragma once

#include "art/sculpt/field.h"

namespace tolvo::art::sculpt {

struct Figure {
    Field skin;
    Field jaw;  // Apart from the skin, so that it opens without stretching it. Empty for a beak.
    Field solids;
    Anatomy anatomy;  // All but its bounds.
    Quat eyeFacing = kNoRotation;
};

Figure BuildFigure(const Species& species);

}  // namespace tolvo::art::sculpt
