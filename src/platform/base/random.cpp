/*
 * Derives every draw from `Next`, which advances one 64-bit state, so adding or reordering draws
 * shifts all later results from that source.
 */
#include "platform/base/random.h"

namespace tolvo {

// SplitMix64.
std::uint32_t RandomSource::Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales 32 random bits by the span: for 0 to 10, a draw of 2^31 gives 5. The 64-bit product
    // cannot overflow.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.f, kTau);
    // The square root spreads points evenly over the area instead of crowding the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Rejecting the cube's corners keeps the density even, but the number of draws varies.
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomSource& Random() {
    static RandomSource shared;
    return shared;
}

}  // namespace tolvo
