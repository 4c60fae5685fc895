// Repeatable irregularity for modelling. Nothing here draws on the game's random numbers, so scenery never changes
// how a level plays.
#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace tolvo::art {

// Smooth noise in about -1..1, with features about one unit apart.
float Noise(Vec2 point);
float Noise(Vec3 point);

// A small random sequence that is the same on every machine.
class Dice {
public:
    explicit Dice(int seed) : state(static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 1) {}

    float Range(float low, float high);
    int Below(int count) { return std::min(count - 1, static_cast<int>(Range(0, static_cast<float>(count)))); }

private:
    std::uint64_t state;
};

}  // namespace tolvo::art
