// Every motion as a function of time, written once for all species and varied by body plan.
#pragma once

#include "art/creatures/motion.h"
#include "art/creatures/stances.h"

namespace tolvo::art {

inline constexpr float kWideGape = 38;  // Degrees.

bool Loops(Motion motion);
// `progress` runs from 0 to 1 over the motion's length.
Posture Perform(Motion motion, float progress, const Anatomy& anatomy, const Stances& stances);

}  // namespace tolvo::art
