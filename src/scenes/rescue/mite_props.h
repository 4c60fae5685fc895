// What the three games with mites share: the mites themselves, and the suction nozzle with its stream of air.
#pragma once

#include "rescue/mites/nozzle.h"
#include "scenes/rescue/close_up.h"

namespace tolvo::scenes {

// On the skin at a point of the bench, wriggling. Its body is kinematic.
Node Mite(const CloseUp& set, Vec2 point, float size = 1);

// Drawn in towards the node along its z axis, from `reach` away, while it is enabled.
Ref<rescue::VacuumParticles> AirStream(Place place, float reach);
// A ring that shows where a tool is aimed. It starts disabled.
Ref<SpriteRenderer> AimMarker(const CloseUp& set, float size);
// Gives the nozzle, which must be on a child of `set.front`, its model, its sound and its drag.
void FitOutNozzle(const CloseUp& set, rescue::Nozzle& nozzle, int mites);

}  // namespace tolvo::scenes
