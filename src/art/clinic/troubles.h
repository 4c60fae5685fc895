// What ails the animals, at the scale of the instruments. Things that stick in the skin have their point at the
// origin's +z side and come out along -z; things around a limb or neck lie around the z axis.
#pragma once

#include "art/shapes/shape.h"

namespace tolvo::art {

inline constexpr Color kSoreEdge = Rgb(0xFFB3BE);
inline constexpr Color kSoreMiddle = Rgb(0xF2607E);

// A low pink swelling in the xy plane that rises towards -z.
Shape Sore(float radius, int seed = 0);
// A jagged scratch along y in the same plane: `opening` runs from 0, a hairline, to 1.
Shape Incision(float length, float width, float opening);

// Each of these can be gripped `kGripDistance` from the skin.
inline constexpr float kGripDistance = 0.4f;
Shape Thorn();
Shape Splinter();
Shape Stick();
Shape GlassShard();
Shape FishHook();

// Half of a ring of twisted rope or of iron, from the angle 0 to 180; and the spikes that fit it.
Shape RopeRingHalf(float radius);
Shape IronRingHalf(float radius);
Shape RingSpikes(float radius);
// One jaw that arches over the x axis, hinged on it, for the side of z that `side` gives the sign of; and the hinges,
// with a chain along +z.
Shape TrapJaw(float radius, float side = -1);
Shape TrapBase(float radius);
// `radius` is that of its hole.
Shape Tyre(float radius);

// In the xy plane with its head up, about 0.3 across; the legs are apart so that they can wriggle.
Shape MiteBody();
Shape MiteLegs();

}  // namespace tolvo::art
