/*
 * Turns a motion and a time into bone transforms, laying mood, eyes, growth and held bones over
 * the choreography. Animator clips and Refresh both go through PoseAt, which notes the motion and
 * time it was asked for, so that Refresh can show a change in the same pose at once. Update only
 * moves the clock and the grips on; the bones follow at the next PoseAt.
 */
#include "art/creatures/creature_rig.h"

#include "art/creatures/choreography.h"
#include "platform/time/time.h"

namespace tolvo::art {
namespace {

constexpr float kBlinkPeriod = 3.4f;
constexpr float kBlinkTime = 0.18f;
constexpr float kGoldenRatio = 0.618034f;

constexpr Bone kScaledBones[] = {Bone::Torso,   Bone::Smile,     Bone::Pout,    Bone::EyeRight,
                                 Bone::EyeLeft, Bone::LashRight, Bone::LashLeft};

bool MayFidget(Bone bone) {
    return bone == Bone::EarRight || bone == Bone::EarLeft || (bone >= Bone::Tail1 && bone <= Bone::Tail3);
}

}  // namespace

CreatureRig::CreatureRig(std::shared_ptr<Breed> breed, Motion resting)
    : breed(std::move(breed)),
      resting(resting),
      quirk(Repeat(LiveObjectCount() * kGoldenRatio, 1)),
      shownMotion(resting) {}

void CreatureRig::GrowBones() {
    for (const Bone bone : AllOf<Bone>()) {
        // Parents have to come before their children in Bone, as each bone is hung on one already
        // made.
        bones[bone] = Node(bone == Bone::Body ? Node(object) : bones[ParentOf(bone)]).Child(std::string(NameOf(bone)));
    }
    Refresh();
}

Clip CreatureRig::MakeClip(std::string name, Motion motion) {
    Clip clip(std::move(name), LengthOf(motion));
    return clip.Looping(Loops(motion)).Drive([rig = Ref(this), motion](float seconds, Pose& pose) {
        const Per<Bone, BonePose> poses = rig->PoseAt(motion, seconds);
        pose.SetPosition(rig->bones[Bone::Body], poses[Bone::Body].position);
        for (const Bone bone : AllOf<Bone>()) pose.SetRotation(rig->bones[bone], poses[bone].rotation);
        // Clips write scale for these bones alone. Growth on the others stays as Refresh set it.
        for (const Bone bone : kScaledBones) pose.SetScale(rig->bones[bone], poses[bone].scale);
    });
}

void CreatureRig::Refresh() {
    const Per<Bone, BonePose> poses = PoseAt(shownMotion, shownSeconds);
    for (const Bone bone : AllOf<Bone>()) {
        bones[bone].At(poses[bone].position).Scaled(poses[bone].scale)->SetLocalRotation(poses[bone].rotation);
    }
}

void CreatureRig::Hold(Bone bone, std::optional<Vec3> degrees, float seconds) {
    Grip& grip = grips[bone];
    // A release keeps the old target, so the bone eases out of the held pose.
    if (degrees) grip.target = Euler(*degrees);
    grip.targetWeight = degrees ? 1 : 0;
    grip.secondsLeft = seconds;
    // A grip without weight takes the new rotation outright, or it would swing in from an old one.
    if (grip.weight == 0 || seconds <= 0) grip.rotation = grip.target;
    if (seconds > 0) return;
    grip.weight = grip.targetWeight;
    Refresh();
}

void CreatureRig::Update() {
    const float delta = Time::Delta();
    age += delta;
    for (Grip& grip : grips) {
        if (grip.secondsLeft <= 0) continue;
        // Dividing by the time left gives an even pace: with 1 s to go and steps of 0.25 s the
        // shares are 1/4, 1/3, 1/2 and 1.
        const float share = delta / grip.secondsLeft;
        grip.rotation = Slerp(grip.rotation, grip.target, share);
        grip.weight = Lerp(grip.weight, grip.targetWeight, share);
        grip.secondsLeft -= delta;
    }
}

Posture CreatureRig::PostureAt(Motion motion, float seconds) const {
    const auto perform = [&](float progress) {
        return Perform(motion, progress, breed->model.anatomy, breed->stances);
    };
    const float progress = seconds / LengthOf(motion);
    // Sleep keeps its time, since falling asleep leads into its first moment.
    const bool drifts = Loops(motion) && motion != Motion::Sleep;
    const Posture moving = perform(drifts ? Repeat(progress + quirk, 1) : Clamp01(progress));
    // Motions other than the resting one play in full even when the creature is kept still.
    if (!still || motion != resting) return moving;
    Posture calm = perform(0);
    calm.breath = 0;
    for (const Bone bone : AllOf<Bone>()) {
        if (MayFidget(bone)) calm.turns[bone] = moving.turns[bone];
    }
    return calm;
}

void CreatureRig::ShowFeelings(Posture& posture) const {
    if (mood != Mood::Auto) posture.frown = mood == Mood::Sad ? -1 : mood == Mood::Angry ? 1 : 0;
    // Opens the jaw to about 12.7 degrees at least, without narrowing a wider gape.
    if (mood == Mood::Happy) posture.turns[Bone::Jaw].x = std::max(posture.turns[Bone::Jaw].x, kWideGape / 3);
    if (eyes != Eyes::Auto) posture.shut = eyes == Eyes::Shut ? 1 : 0;
    // The lids close and reopen in the last 0.18 s of each 3.4 s, fully shut halfway. This comes
    // after the eyes' setting, so open eyes still blink.
    const float untilOpen = kBlinkPeriod - Repeat(age + quirk * kBlinkPeriod / 2, kBlinkPeriod);
    if (untilOpen < kBlinkTime) posture.shut = std::max(posture.shut, std::sin(kPi * untilOpen / kBlinkTime));
}

Per<Bone, BonePose> CreatureRig::PoseAt(Motion motion, float seconds) {
    shownMotion = motion;
    shownSeconds = seconds;
    Posture posture = PostureAt(motion, seconds);
    ShowFeelings(posture);
    // The lips have to know of a jaw that is held open.
    const Grip& jaw = grips[Bone::Jaw];
    // Has to happen before the skeleton is posed, which takes the jaw's angle from the posture.
    if (jaw.weight > 0)
        posture.turns[Bone::Jaw].x = Lerp(posture.turns[Bone::Jaw].x, Angle(jaw.rotation, kNoRotation), jaw.weight);
    Per<Bone, BonePose> poses = breed->skeleton.Pose(posture);
    for (const Bone bone : AllOf<Bone>()) {
        poses[bone].scale *= 1 + growth[bone];
        const Grip& grip = grips[bone];
        if (grip.weight > 0) {
            // Eases the even weight: 0.25 counts as about 0.16, and at 1 the grip replaces the
            // motion's rotation.
            poses[bone].rotation = Slerp(poses[bone].rotation, grip.rotation, SmoothStep(0, 1, grip.weight));
        }
    }
    return poses;
}

}  // namespace tolvo::art
