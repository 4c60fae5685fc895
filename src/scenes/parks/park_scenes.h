// The scenes between the levels: the care centre, the safari park, the feeding park and its bowl game; and the one
// campaign level that is a feeding game.
#pragma once

#include "platform/scene/scene.h"

namespace tolvo::scenes {

void RegisterParkScenes();

// The model of a campaign animal in the care centre. It faces +z.
Template PatientTemplate(int index, std::string species, int skin);
// How much larger than in its stall a patient of that species stands beside the board, where the small kinds are
// brought up to the size of the others.
float GuestGrowth(const std::string& species);

}  // namespace tolvo::scenes
