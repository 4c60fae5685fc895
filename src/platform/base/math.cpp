/*
 * Holds no state: every function works from its arguments. Directions go through `UnitOrZero`, so
 * degenerate input becomes an exact zero vector that callers can test with `==`. `Repeat`
 * underlies the other wrapping functions, and the two builders of rotations from directions fall
 * back on `AnyPerpendicular` when a cross product vanishes.
 */
#include "platform/base/math.h"

namespace tolvo {
namespace {

constexpr float kTiny = 1e-5f;

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : V(0);
}

// Rounding can leave a hair below zero, which must read as 0 rather than 360.
float WrapAngle(float degrees) {
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

Vec3 AnyPerpendicular(Vec3 v) {
    // Crossing with a nearly parallel axis would leave almost nothing, so a steep `v` is crossed
    // with forward instead of up.
    return Normalized(glm::cross(std::abs(v.y) < 0.9f ? kUp : kForward, v));
}

}  // namespace

Quat Slerp(Quat from, Quat to, float t) {
    return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to >= from ? step : -step);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = Distance(from, to);
    // A negative step fails the second test even at the target, and the division below would then
    // be 0 / 0.
    if (distance == 0 || distance <= step) return to;
    return from + (to - from) / distance * step;
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
    const float angle = Angle(from, to);
    if (angle == 0 || angle <= degrees) return to;
    return glm::normalize(glm::slerp(from, to, degrees / angle));
}

// Solves the spring exactly over the whole step for a fixed target, so a long frame stays stable.
// With a smoothTime of 0.5 the stiffness is 4; starting at rest, after 0.5 seconds (1 + 2) * e^-2
// of the offset is left, about 41%.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = from - to;
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

float Repeat(float value, float length) {
    // Rounding down turns -30 with length 360 into -30 + 360 = 330. The clamp catches rounding
    // errors at the ends, so `length` itself can come back.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // Folds a period of twice `length`: with length 10, 13 gives 10 - |13 - 10| = 7.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

int RoundToInt(float value) {
    // Converting NaN or a value outside int's range is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(Clamp(value, -2e9f, 2e9f)));
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

bool Approximately(Vec3 a, Vec3 b) {
    return Distance(a, b) < kTiny;
}

float Angle(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees and needs no unit vectors.
    // A zero vector gives 0.
    return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // q and -q are the same turn; dropping the sign of w measures the shorter way, at most 180
    // degrees.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Euler(Vec3 degrees) {
    // Most turns are about one axis, and the sine and cosine of the others cost more than the rest together.
    // The sine of a signed zero is that zero, so the result is the same to the bit.
    struct Half {
        float s = 0;
        float c = 1;
    };
    const auto half = [](float angle) {
        if (angle == 0) return Half{angle, 1};
        const float radians = angle * (kPi / 360);
        return Half{std::sin(radians), std::cos(radians)};
    };
    const Half x = half(degrees.x), y = half(degrees.y), z = half(degrees.z);
    return {y.c * x.c * z.c + y.s * x.s * z.s, y.c * x.s * z.c + y.s * x.c * z.s, y.s * x.c * z.c - y.c * x.s * z.s,
            y.c * x.c * z.s - y.s * x.s * z.c};
}

Quat Renormalized(Quat rotation) {
    constexpr float kMostDrift = 1e-5f;
    const float squared = glm::dot(rotation, rotation);
    return std::abs(squared - 1) <= kMostDrift ? rotation : glm::normalize(rotation);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll turn about one axis: the whole turn is reported as yaw.
    const bool upright = level < 1e-4f;
    const float yaw = upright ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = upright ? 0 : std::atan2(m[0].y, m[1].y);
    return {WrapAngle(Degrees(pitch)), WrapAngle(Degrees(yaw)), WrapAngle(Degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` lies along `up`, or `up` is zero. A steep view then keeps its x axis as near world
    // right as it can.
    if (x == kZero) x = std::abs(z.y) > 0.9f ? Normalized(kRight - z * z.x) : AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel and opposite directions both lack an axis. The angle is 0 for the first, so the
    // axis is irrelevant; the second needs a half turn about some perpendicular.
    return AngleAxis(Angle(from, to), axis == kZero ? AnyPerpendicular(Normalized(from)) : axis);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Size() / 2.f;
    // Absolute matrix columns give the furthest any corner reaches without visiting all eight. A
    // cube of half size 1 turned 45 degrees about y reaches 0.71 + 0.71 = 1.41 along x and z.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace tolvo
