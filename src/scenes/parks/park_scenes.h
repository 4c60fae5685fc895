// The scenes between the levels: the care centre, the safari park, the feeding park and its bowl game; and the one
// campaign level that is a feeding game.
#pragma once

#include "platform/scene/scene.h"

namespace tolvo::scenes {

void RegisterParkScenes();

// The model of a campaign animal in the care centre. It faces +z.
Template PatientTemplate(int index, std::string species, int skin);

}  // namespace tolvo::scenes
