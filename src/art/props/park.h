// What the care centre and the parks are furnished with, at the scale of an animal two units tall.
// The shapes stand on the origin with their front towards -z, unless they say otherwise.
#pragma once

#include "art/props/structures.h"

namespace tolvo::art {

// One of six bright paints; any number will do.
Color PartyColor(int index);

// An animal's house, 2.3 wide and 2.8 tall, with an arched door under a heart.
Shape Hut(Color roof);
// A round bed, level with the ground in its middle.
Shape Cushion(float radius, Color color);
// Of radius 1, and open; `FilledBowl` holds water or feed.
Shape Bowl(Color color);
Shape FilledBowl(Color color, Color filling);
Shape PicketFence(Vec3 from, Vec3 to);
// A low mound of leaves in bloom, about one unit wide.
Shape FlowerBed(Color petals, int seed = 0);
// Pennants that sag between two points, and the same on two poles of that height.
Shape Bunting(Vec3 from, Vec3 to, int pennants);
Shape BuntingOnPoles(Vec3 from, Vec3 to, float height);
Shape BeachBall(float radius);
Shape Balloons(int seed = 0);
Shape Parasol(Color color);
Shape Sailboat(Color sail);

// Centred on the origin, with a radius of about 1.
enum class Snack { Apple, Orange, Grapes, Carrot, Fish, Drumstick };
Shape SnackShape(Snack snack);

}  // namespace tolvo::art
