/*
 * Works out how a species sits, sleeps and lies by trial. Each function turns the body first, then
 * swings neck, tail and limbs from a raised turn towards a low one, and `Lowered` stops them at
 * the level of the torso's lowest point. The order matters, since a search sees only the turns set
 * before it. The constructor runs them all, and each search may measure the whole skeleton 30
 * times.
 */
#include "art/creatures/stances.h"

namespace tolvo::art {
namespace {

using enum Bone;

constexpr int kSearchSteps = 30;

// The first posture on the way from `from` to `to` in which the bone is on the ground, or else the last.
Posture Lowered(const Skeleton& skeleton, Bone bone, const Posture& from, const Posture& to) {
    // `from` itself is never tested, so it should be clear of the ground; if the first step is
    // already too low, it comes back as it is. Otherwise the result is the last step before the
    // crossing, so the bone may hover by less than one step: 2.3 degrees on a way of 70.
    Posture posture = from;
    for (int step = 1; step <= kSearchSteps; ++step) {
        const Posture next = Blend(from, to, static_cast<float>(step) / kSearchSteps);
        if (skeleton.Clearance(next, bone) < 0) break;
        posture = next;
    }
    return posture;
}

// Both ends overwrite the bone's turn, so whatever was set for it before is lost; the other bones
// stay as they are.
void Lower(const Skeleton& skeleton, Posture& posture, Bone bone, Vec3 from, Vec3 to) {
    Posture low = posture;
    posture.turns[bone] = from;
    low.turns[bone] = to;
    posture = Lowered(skeleton, bone, posture, low);
}

// Only the right side is searched and the left copies it, which holds while the body does not
// roll.
void LowerBoth(const Skeleton& skeleton, Posture& posture, Bone right, Vec3 from, Vec3 to) {
    Lower(skeleton, posture, right, from, to);
    posture.turns[Mirrored(right)] = -Mirrored(posture.turns[right]);
}

Posture OnBelly(const Skeleton& skeleton) {
    Posture posture;
    if (skeleton.anatomy.plan == BodyPlan::Swimmer) return posture;
    // A body that slopes up to its shoulders, like a gorilla's, has to be laid level first.
    const Ball &chest = skeleton.anatomy.chest, &hips = skeleton.anatomy.hips;
    // From the bottom of the hips to the bottom of the chest. If it rises as much as it runs
    // forward, the slope is 45 degrees, and the body is pitched nose down by that much.
    const Vec3 underside = chest.center - hips.center - kUp * (chest.radius - hips.radius);
    const float slope = posture.turns[Bone::Body].x = Degrees(std::atan2(underside.y, underside.z));
    if (skeleton.anatomy.plan == BodyPlan::Reptile) {
        LowerBoth(skeleton, posture, FrontLegRight, {0, -35, 60}, {0, -35, 0});
        LowerBoth(skeleton, posture, HindLegRight, {0, 35, 60}, {0, 35, 0});
    } else {
        // The paws bend before the legs come down, because a leg's clearance takes in all that
        // hangs from it.
        posture.TurnBoth(FrontPawRight, {55, 0, 0});
        posture.TurnBoth(HindPawRight, {40, 0, 0});
        // The legs turn along with the body, so its slope is taken off: at 20 degrees the front
        // legs search from -120 to -50.
        LowerBoth(skeleton, posture, FrontLegRight, {-100 - slope, 24, 0}, {-30 - slope, 24, 0});
        LowerBoth(skeleton, posture, HindLegRight, {100 - slope, -28, 0}, {30 - slope, -28, 0});
    }
    posture.turns[Head] = {-slope, 0, 12};
    posture.turns[Trunk1] = {-25, 20, 0};
    posture.turns[Trunk2] = {-20, 0, 0};
    Posture low = posture;
    // Neck and head must move together here, which `Lower` cannot do. The pitches of body, neck
    // and head add up to 0 at the start and 8 at the end, whatever the slope: at 20 degrees, 20 +
    // 32 - 44 = 8. So the head sinks while staying nearly level.
    low.turns[Neck] = {72 - 2 * slope, 0, 0};
    low.turns[Head].x = slope - 64;
    posture = Lowered(skeleton, Head, posture, low);
    Lower(skeleton, posture, Tail1, {30, 25, 0}, {-60, 25, 0});
    return posture;
}

Posture OnSide(const Skeleton& skeleton) {
    Posture posture;
    const bool topples = skeleton.anatomy.plan != BodyPlan::Swimmer && skeleton.anatomy.plan != BodyPlan::Reptile;
    posture.turns[Body].z = topples ? 82 : 30;
    posture.turns[Head] = topples ? Vec3{22, 14, -42} : Vec3{0, 0, -10};
    Lower(skeleton, posture, Neck, {0, 0, -45}, {0, 0, topples ? -8 : 0});
    // Left and right lie at different heights on a body that leans, so each leg gets its own
    // search instead of a mirrored copy.
    for (const Bone leg : {FrontLegRight, HindLegRight}) {
        Lower(skeleton, posture, leg, {-20, 0, 20}, {-20, 0, -10});
        Lower(skeleton, posture, Mirrored(leg), {12, 0, topples ? 45 : -80}, {12, 0, -10});
    }
    return posture;
}

Posture Sitting(const Skeleton& skeleton) {
    Posture posture;
    if (skeleton.anatomy.plan == BodyPlan::Swimmer || skeleton.anatomy.plan == BodyPlan::Reptile) return posture;
    if (skeleton.anatomy.OnAllFours()) {
        constexpr float kSteepest = 62;
        posture.turns[Body].x = -kSteepest;
        posture.turns[Neck].x = posture.turns[Head].x = kSteepest / 2;
        posture.TurnBoth(FrontLegRight, {kSteepest - 8, 0, 0});
        // Eases the whole posture towards rest until the front legs are about to reach the ground,
        // so short legs make for a less upright seat.
        posture = Lowered(skeleton, FrontLegRight, posture, {});
    }
    // Read only now, as the easing above has changed it. Eased halfway, the pitch is -31 and the
    // hind legs search from -79 to 11.
    const float pitch = posture.turns[Body].x;
    LowerBoth(skeleton, posture, HindLegRight, {-110 - pitch, 0, 28}, {-20 - pitch, 0, 28});
    Lower(skeleton, posture, Tail1, {40 - pitch, 0, 0}, {0, 0, 0});
    return posture;
}

Posture Slumped(Posture posture) {
    posture.turns[Neck] = {6, 0, 9};
    posture.turns[Head] = {8, 0, 13};
    posture.TurnBoth(FrontLegRight, {-12, 0, 8});
    return posture;
}

Posture OnBack(const Skeleton& skeleton) {
    Posture posture;
    const bool level = skeleton.anatomy.OnAllFours() || skeleton.anatomy.plan == BodyPlan::Swimmer;
    // Either a roll about the long axis or a pitch that lays an upright back down. The tail's
    // raised turn changes sign with it.
    posture.turns[Body] = level ? Vec3{0, 0, 180} : Vec3{-90, 0, 0};
    Lower(skeleton, posture, Neck, {75, 0, 0}, kZero);
    Lower(skeleton, posture, Tail1, {level ? -90 : 90, 0, 0}, kZero);
    return posture;
}

}  // namespace

Stances::Stances(const Skeleton& skeleton)
    : sitting(Sitting(skeleton)), onSide(OnSide(skeleton)), onBack(OnBack(skeleton)) {
    const bool twoLegged = skeleton.anatomy.plan == BodyPlan::Upright || skeleton.anatomy.plan == BodyPlan::Bird;
    // Built from `sitting`, so it has to be set after that member.
    asleep = twoLegged ? Slumped(sitting) : OnBelly(skeleton);
}

}  // namespace tolvo::art
