// Vectors, rotations and the small arithmetic that game logic leans on, all in single precision.
// Space is left-handed: x right, y up, z forward. Angles are degrees; Euler angles apply z, then x, then y.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tolvo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTau = 2 * kPi;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

// The factor is clamped to 0..1, and 1 gives exactly `to`.
template <class T>
requires(!std::is_integral_v<T>) constexpr T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}
constexpr float Lerp(float from, float to, float t) {
    return Lerp<float>(from, to, t);
}
Quat Slerp(Quat from, Quat to, float t);
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

// These land exactly on the target once it is within `step`; a negative step moves away from it.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
Quat RotateTowards(Quat from, Quat to, float degrees);
// A critically damped approach that takes about `smoothTime` seconds. The caller keeps `velocity` between frames.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

// Wraps into 0..length, also for negative values.
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
// Halves go to the even neighbour: 62.5 gives 62 and 87.5 gives 88.
int RoundToInt(float value);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
// True within 0.00001 units.
bool Approximately(Vec3 a, Vec3 b);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
// A product of unit quaternions drifts from unit length by a rounding error a step. This scales it back only once the
// drift can be told, so that turning something every frame does not pay for a square root every frame.
Quat Renormalized(Quat rotation);
// Each angle is in 0..360, and x is never more than 90 degrees from 0.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z onto `forward`, with +y as near `up` as it can be. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = kOne);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;
    Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned rectangle, from its bottom left to its top right.
struct Rect {
    Vec2 min;
    Vec2 max;
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box. It starts empty and grows around the points it is given.
struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.f; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace tolvo
