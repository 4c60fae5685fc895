// The open ground that an animal is stalked in. No two levels in a row share its paths and waters, and plants line the
// way from the player to it, so that the lower half of the picture is never bare.
#pragma once

#include <vector>

#include "art/shapes/shape.h"
#include "scenes/shell/level_stage.h"

namespace tolvo::scenes {

// In world space.
struct GladePlan {
    Vec3 center;
    float radius = 12;
    float magnification = 3;
    Vec3 eye;                  // Where the player stands.
    std::vector<Vec3> openTo;  // Further places from which the view of the glade must stay clear.
    float animalsReach = 4;    // How far the animals come towards the player.
};

void LayOutGlade(const LevelStage& stage, const GladePlan& plan);

// Plants, stones or a log that belong there, about a unit across and half as tall. Neighbouring kinds differ.
art::Shape Undergrowth(art::Environment environment, int kind);

}  // namespace tolvo::scenes
