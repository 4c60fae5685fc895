/*
 * Wraps GLM's simplex noise and steps a seeded generator for repeatable numbers.
 */
#include "art/shapes/noise.h"

#include <glm/gtc/noise.hpp>

namespace tolvo::art {

float Noise(Vec2 point) {
    return glm::simplex(point);
}

float Noise(Vec3 point) {
    return glm::simplex(point);
}

float Dice::Range(float low, float high) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    return low + (high - low) * (static_cast<float>(state >> 40) / (1 << 24));
}

}  // namespace tolvo::art
