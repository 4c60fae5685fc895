// What drifts through the air of an environment: rain, snow, leaves, petals or fireflies.
// A fixed number of particles is kept in a box in front of whichever camera is on screen, so the weather is there from
// the first frame after a cut, and in a zoomed scope too.
#pragma once

#include "art/landscape/environment.h"
#include "platform/scene/node.h"

namespace tolvo::art {

// Adds nothing where the air is clear.
void AddWeather(Place place, Environment environment);

}  // namespace tolvo::art
