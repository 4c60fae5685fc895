// The bones, named skin points and measurements that every species shares, whatever its body plan.
// A creature stands with its feet at the origin and faces +z, so its right side is +x. At rest every bone has the
// creature's own axes. Wings, arms and flippers are front limbs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/math.h"

namespace tolvo::art {

enum class BodyPlan : std::uint8_t { FourLegged, Reptile, Upright, Bird, Swimmer };

// At most 1,400, 4,000 and 12,000 triangles.
enum class Detail : std::uint8_t { Crowd, Normal, CloseUp, Count };

// Parents come before their children, the bones of a chain follow each other, and the left side repeats the right.
// clang-format off
enum class Bone : std::uint8_t {
    Body, Torso, Neck, Head, Jaw, Smile, Pout, Trunk1, Trunk2, Trunk3, Tail1, Tail2, Tail3,
    EarRight, EyeRight, LashRight, BrowRight,
    FrontLegRight, FrontShinRight, FrontPawRight, HindLegRight, HindShinRight, HindPawRight,
    EarLeft, EyeLeft, LashLeft, BrowLeft,
    FrontLegLeft, FrontShinLeft, FrontPawLeft, HindLegLeft, HindShinLeft, HindPawLeft,
    Count
};

// Places on the skin. A leg's is on its outer side, a paw's on top of the toes, a sole's underneath.
enum class Spot : std::uint8_t {
    Head, Forehead, Nose, Mouth, Neck, Chest, Belly, Back, Rump, Tail,
    EyeRight, CheekRight, ShoulderRight, FlankRight, ThighRight,
    FrontLegRight, FrontPawRight, FrontSoleRight, HindLegRight, HindPawRight, HindSoleRight,
    EyeLeft, CheekLeft, ShoulderLeft, FlankLeft, ThighLeft,
    FrontLegLeft, FrontPawLeft, FrontSoleLeft, HindLegLeft, HindPawLeft, HindSoleLeft,
    Count
};
// clang-format on

// An array with one element for each value of an enumeration that ends in Count.
template <class Key, class T>
struct Per : std::array<T, static_cast<std::size_t>(Key::Count)> {
    T& operator[](Key key) { return this->at(static_cast<std::size_t>(key)); }
    const T& operator[](Key key) const { return this->at(static_cast<std::size_t>(key)); }
};

// Every value of such an enumeration, in order.
template <class Key>
constexpr auto AllOf() {
    std::array<Key, static_cast<std::size_t>(Key::Count)> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<Key>(i);
    return keys;
}

// The bone so many steps further along its chain.
constexpr Bone operator+(Bone bone, int steps) {
    return static_cast<Bone>(static_cast<int>(bone) + steps);
}

// The body is its own parent.
Bone ParentOf(Bone bone);
// The twin on the other side; what lies in the middle is its own twin.
Bone Mirrored(Bone bone);
Spot Mirrored(Spot spot);
constexpr Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
std::string_view NameOf(Bone bone);
std::string_view NameOf(Spot spot);

struct Ball {
    Vec3 center;
    float radius = 0;
};

struct SkinPoint {
    Vec3 position;
    Vec3 normal = kUp;
    Bone bone = Bone::Body;  // The one that moves it most.
};

// One species at rest, in metres.
struct Anatomy {
    BodyPlan plan = BodyPlan::FourLegged;
    bool hops = false;  // Rather than walks.
    Bounds bounds;
    Ball head;
    Ball neck;  // Where a collar would sit.
    Ball chest;
    Ball hips;
    Ball frontShin;  // Where a bandage would sit, on the right side.
    Ball hindShin;
    Ball mouth;  // The middle of the lower jaw's top, and half its width.
    float eyeRadius = 0;
    Per<Bone, Vec3> joints;
    Per<Spot, SkinPoint> spots;

    bool OnAllFours() const { return plan == BodyPlan::FourLegged || plan == BodyPlan::Reptile; }
    float Height() const { return bounds.max.y; }
    float Length() const { return bounds.Size().z; }
    float Width() const { return bounds.Size().x; }
};

}  // namespace tolvo::art
