/*
 * Turns a posture, which is Euler turns plus a few measures of breath and face, into a local
 * position, rotation and scale for each bone. A skeleton keeps a few far-out points per bone from
 * its model, and `Depths` carries them through the turns to find how low each bone reaches. `Pose`
 * uses that to set the body on y = 0, `Clearance` to compare a limb with the torso's underside.
 * Both work the depths out afresh on each call, so neither depends on an earlier one.
 */
#include "art/creatures/posture.h"

namespace tolvo::art {
namespace {

constexpr float kBreathDepth = 0.018f;
constexpr float kBrowTilt = 24;
constexpr float kLashesShowFrom = 0.8f;
constexpr float kPoutsFrom = 0.4f;
constexpr float kLipsPartFrom = 27;
constexpr Vec3 kOutOfSight{0.01f};
constexpr float kNoDepth = 1e6f;

// The climb also ends at `Body`, the root, so a bone on another branch gives false. A bone counts
// as hanging from itself.
bool HangsFrom(Bone bone, Bone ancestor) {
    while (bone != ancestor && bone != Bone::Body) bone = ParentOf(bone);
    return bone == ancestor;
}

// Rests on the order of `Bone`: a limb passes if it or its twin stands at `FrontLegLeft` or later.
// A bone that fails does not raise the body in `Pose`, however low it reaches.
bool BearsWeight(Bone bone) {
    return bone == Bone::Torso || std::max(bone, Mirrored(bone)) >= Bone::FrontLegLeft;
}

std::vector<Vec3> Outermost(const std::vector<Vec3>& points) {
    std::vector<Vec3> hull;
    // Read in base 3, i gives a direction with parts of -1, 0 or 1: 5 becomes (1, 0, -1). At 13
    // the direction is zero, all points tie and the first is taken.
    for (int i = 0; i < 27 && !points.empty(); ++i) {
        const Vec3 direction{i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1};
        const Vec3 far = std::ranges::max(points, {}, [&](const Vec3& point) { return glm::dot(point, direction); });
        if (std::ranges::find(hull, far) == hull.end()) hull.push_back(far);
    }
    return hull;
}

}  // namespace

void Posture::TurnBoth(Bone right, Vec3 degrees) {
    turns[right] += degrees;
    turns[Mirrored(right)] -= Mirrored(degrees);
}

Posture Blend(const Posture& from, const Posture& to, float t) {
    Posture blend{.shift = Lerp(from.shift, to.shift, t),
                  .breath = Lerp(from.breath, to.breath, t),
                  .shut = Lerp(from.shut, to.shut, t),
                  .frown = Lerp(from.frown, to.frown, t)};
    // Plain degrees, part by part: halfway from -100 to -30 is -65.
    for (const Bone bone : AllOf<Bone>()) blend.turns[bone] = Lerp(from.turns[bone], to.turns[bone], t);
    return blend;
}

Skeleton::Skeleton(const Model& model) : anatomy(model.anatomy) {
    for (const InkedVertex& vertex : model.meshes[Detail::Normal].vertices) {
        // A vertex counts only for the first bone of its skin.
        const Bone bone{vertex.skin.bones[0]};
        hulls[bone].push_back(vertex.position - anatomy.joints[bone]);
    }
    for (std::vector<Vec3>& hull : hulls) hull = Outermost(hull);
}

Per<Bone, float> Skeleton::Depths(const Posture& posture) const {
    Per<Bone, Quat> rotations;
    Per<Bone, float> heights{};
    Per<Bone, float> depths;
    // The loop reads the parent's rotation before it writes the bone's own, so the root needs one
    // beforehand and `Bone` must list parents before children.
    rotations[Bone::Body] = kNoRotation;
    for (const Bone bone : AllOf<Bone>()) {
        const Bone parent = ParentOf(bone);
        heights[bone] = heights[parent] + (rotations[parent] * (anatomy.joints[bone] - anatomy.joints[parent])).y;
        rotations[bone] =
            posture.turns[bone] == kZero ? rotations[parent] : rotations[parent] * Euler(posture.turns[bone]);
        // A turned point's height is its dot product with this vector, so up is turned once
        // instead of every point. A bone without points keeps `kNoDepth` and is never the lowest.
        const Vec3 up = glm::conjugate(rotations[bone]) * kUp;
        depths[bone] = kNoDepth;
        for (const Vec3& point : hulls[bone])
            depths[bone] = std::min(depths[bone], heights[bone] + glm::dot(point, up));
    }
    return depths;
}

float Skeleton::Clearance(const Posture& posture, Bone bone) const {
    const Per<Bone, float> depths = Depths(posture);
    float lowest = kNoDepth;
    for (const Bone other : AllOf<Bone>()) {
        if (HangsFrom(other, bone)) lowest = std::min(lowest, depths[other]);
    }
    return lowest - depths[Bone::Torso];
}

Per<Bone, BonePose> Skeleton::Pose(const Posture& posture) const {
    const Per<Bone, float> depths = Depths(posture);
    Per<Bone, BonePose> poses;
    float lowest = kNoDepth;
    for (const Bone bone : AllOf<Bone>()) {
        poses[bone] = {anatomy.joints[bone] - anatomy.joints[ParentOf(bone)], Euler(posture.turns[bone])};
        if (BearsWeight(bone)) lowest = std::min(lowest, depths[bone]);
    }
    // Has to wait for the loop to find the lowest point: at -1.2 the body is lifted by 1.2. The
    // shift comes on top and may take it off the ground.
    poses[Bone::Body].position = Vec3{0, -lowest, anatomy.joints[Bone::Body].z} + posture.shift * anatomy.head.radius;
    poses[Bone::Torso].scale = kOne + Vec3{1, 1, 0.4f} * posture.breath * kBreathDepth;
    poses[std::abs(posture.frown) > kPoutsFrom ? Bone::Smile : Bone::Pout].scale = kOutOfSight;
    if (posture.turns[Bone::Jaw].x > kLipsPartFrom) poses[Bone::Smile].scale = poses[Bone::Pout].scale = kOutOfSight;
    for (const bool left : {false, true}) PoseEye(posture, left, poses);
    return poses;
}

void Skeleton::PoseEye(const Posture& posture, bool left, Per<Bone, BonePose>& poses) const {
    const auto own = [&](Bone right) -> BonePose& { return poses[left ? Mirrored(right) : right]; };
    const Vec3 outward = anatomy.spots[left ? Spot::EyeLeft : Spot::EyeRight].normal;
    const bool shut = posture.shut > kLashesShowFrom;
    // The eye flattens to a fifth of its height at 0.8; beyond that the lash takes its place.
    own(Bone::EyeRight).scale = shut ? kOutOfSight : Vec3{1, 1 - posture.shut, 1};
    own(Bone::LashRight).scale = shut ? kOne : kOutOfSight;
    own(Bone::LashRight).rotation = AngleAxis(posture.beaming ? 180 : 0, outward);
    own(Bone::BrowRight).rotation = AngleAxis(posture.frown * (left ? -kBrowTilt : kBrowTilt), outward);
}

}  // namespace tolvo::art
