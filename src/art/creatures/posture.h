// One moment of a creature's motion, as an animator would note it down, and the skeleton that turns such a note
// into the poses of bones. Nothing here knows of scenes.
#pragma once

#include <vector>

#include "art/sculpt/model.h"

namespace tolvo::art {

struct Posture {
    // Euler degrees from rest. Positive x lowers the nose and swings a leg back; positive z lifts a right limb out.
    Per<Bone, Vec3> turns;
    Vec3 shift;            // Of the whole body from where it would rest on the ground, in head radii.
    float breath = 0;      // -1 to 1.
    float shut = 0;        // The eyes, 0 to 1.
    float frown = 0;       // -1 is sad, 1 angry.
    bool beaming = false;  // Shut eyes arch upwards.

    // Turns a bone of the right side, and its twin the mirrored way.
    void TurnBoth(Bone right, Vec3 degrees);
};

Posture Blend(const Posture& from, const Posture& to, float t);

struct BonePose {
    Vec3 position;  // From its parent.
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
};

class Skeleton {
public:
    explicit Skeleton(const Model& model);

    // With the body raised or lowered until it, or a limb, touches y = 0.
    Per<Bone, BonePose> Pose(const Posture& posture) const;
    // How far the bone and all that hangs from it stay above the lowest point of the torso.
    float Clearance(const Posture& posture, Bone bone) const;

    const Anatomy anatomy;

private:
    // For each bone, the height of its own lowest point while the body's joint is at y = 0.
    Per<Bone, float> Depths(const Posture& posture) const;
    void PoseEye(const Posture& posture, bool left, Per<Bone, BonePose>& poses) const;

    Per<Bone, std::vector<Vec3>> hulls;  // Each bone's outermost vertices, from its joint.
};

}  // namespace tolvo::art
