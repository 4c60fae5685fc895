/*
 * Adjusts bones after the animation has posed them and takes the change back before the next pose.
 * `LateUpdate` stores each bone's local pose before bending it, and `Unbend` restores it on the
 * next update or on disabling. The body goes first, so the arms are solved from where it leaves
 * them.
 */
#include "platform/animation/body_ik.h"

namespace tolvo {
namespace {

bool Pulls(const BodyIK::Effector& effector) {
    return effector.bone && effector.target && (effector.positionWeight > 0 || effector.rotationWeight > 0);
}

Vec3 GoalOf(const BodyIK::Effector& effector) {
    return Lerp(effector.bone->Position(), effector.target->Position(), effector.positionWeight);
}

Quat TurnOf(const BodyIK::Effector& effector) {
    return Slerp(effector.bone->Rotation(), effector.target->Rotation(), effector.rotationWeight);
}

void Swing(Object& joint, Vec3 end, Vec3 goal) {
    joint.SetRotation(FromToRotation(end - joint.Position(), goal - joint.Position()) * joint.Rotation());
}

}  // namespace

// Without this, a bone that no clip writes would be bent further each frame.
void BodyIK::Unbend() {
    // The list is emptied as it is taken, so a second call changes nothing.
    for (const AnimatedPose& pose : std::exchange(bent, {})) {
        if (!pose.bone) continue;
        pose.bone->SetLocalPosition(pose.position);
        pose.bone->SetLocalRotation(pose.rotation);
    }
}

void BodyIK::Remember(const Ref<Object>& bone) {
    bent.push_back({bone, bone->LocalPosition(), bone->LocalRotation()});
}

void BodyIK::LateUpdate() {
    if (Pulls(body)) {
        Remember(body.bone);
        body.bone->SetPosition(GoalOf(body));
        body.bone->SetRotation(TurnOf(body));
    }
    if (Pulls(leftHand)) Reach(leftHand);
    if (Pulls(rightHand)) Reach(rightHand);
}

void BodyIK::Reach(const Effector& hand) {
    const Ref<Object> forearm = hand.bone->Parent();
    const Ref<Object> upperArm = forearm->Parent();
    for (const Ref<Object>& bone : {upperArm, forearm, hand.bone}) Remember(bone);
    // Read before the arm moves, because with weights below 1 the goal depends on the hand's
    // animated pose.
    const Vec3 goal = GoalOf(hand);
    const Quat turn = TurnOf(hand);

    const Vec3 shoulder = upperArm->Position();
    const Vec3 elbow = forearm->Position();
    const float upper = Distance(shoulder, elbow);
    const float lower = Distance(elbow, hand.bone->Position());
    // Bones of 3 and 2 can span from just over 1 to 5, so a goal 9 away straightens the arm. The
    // small margin keeps `span` above zero for equal bones.
    const float span = Clamp(Distance(shoulder, goal), std::abs(upper - lower) + 1e-4f, upper + lower);

    // The elbow keeps to the side it was bent to; a straight arm bends it backwards.
    const Vec3 along = Normalized(goal - shoulder);
    const Vec3 bentTo =
        elbow - Lerp(shoulder, hand.bone->Position(), upper / (upper + lower)) - object->Forward() * (upper * 0.05f);
    const Vec3 aside = Normalized(bentTo - along * glm::dot(bentTo, along));
    // Law of cosines: bones of 3 and 4 spanning 5 put the elbow 1.8 along the line and 2.4 beside
    // it.
    const float ahead = (upper * upper - lower * lower + span * span) / (2 * span);
    Swing(*upperArm, elbow, shoulder + along * ahead + aside * std::sqrt(std::max(upper * upper - ahead * ahead, 0.f)));
    // The hand's position is read again here, since the first swing carried it along.
    Swing(*forearm, hand.bone->Position(), goal);
    // Comes last, because both swings turned the hand with them.
    hand.bone->SetRotation(turn);
}

}  // namespace tolvo
