// Seedable random numbers that come out the same on every machine.
// Game logic draws from the shared `Random()`. Scenery and effects keep a `RandomSource` of their own, so that a
// change of looks never changes how a seeded game plays.
#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace tolvo {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Next();
    // From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }
    // From 0 up to but not including 1.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

RandomSource& Random();

}  // namespace tolvo
