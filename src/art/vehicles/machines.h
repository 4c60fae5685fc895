// The parts of the working machines: bucket truck, tower crane and forklift, and the car that the forklift moves.
// Each part has its origin where it is mounted or pivots, and reaches towards +z.
#pragma once

#include "art/props/prop.h"

namespace tolvo::art {

// The bucket truck's mount, which stands `height` below the boom's pivot.
Shape Turret(float height, Color color);
Shape Boom(float length, Color color);
// One unit long, to be stretched between two points.
Shape TelescopicArm();
Shape Line(float radius, Color color);
// Stands on its origin, with room for one rescuer.
Shape Bucket(Color color);

// The mast stands on the ground, and the jib with its cab and counterweight turns on top of it.
Shape CraneMast(float height, Color color);
Shape CraneJib(float reach, Color color);
// Loads hang from its origin.
Shape CraneHook();
inline constexpr float kCraneHookHeight = 0.8f;

// A drum of rope on a truck's bed.
Shape Winch();

// Without wheels. Its mast stands at z = 0.45.
Shape ForkliftBody(Color color);
inline constexpr Vec3 kForkliftSeat{0, 1.05f, -0.9f};
inline constexpr float kForkliftRoof = 2.75f;
// The tines lie on y = 0.
Shape Forks();
inline constexpr Vec3 kTines{1.1f, 0.08f, 2};

// Open-topped, lying along x. Its origin is in the middle of its floor, `kCarClearance` above the road.
Shape Car(Color color);
inline constexpr Vec3 kCarBody{3.1f, 0.65f, 1.6f};
inline constexpr float kCarClearance = 0.35f;
inline constexpr float kCarAxle = 1.05f;

Shape TrafficCone();
// A chequered flag on a pole, flying towards +x.
Shape FinishFlag();
// Points down at its origin.
Shape GuideArrow(Color color);

}  // namespace tolvo::art
