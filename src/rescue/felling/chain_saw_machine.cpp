/*
 * Moves the saw between two poses, each press or release starting a pair of tweens from wherever
 * the saw then is.
 */
#include "rescue/felling/chain_saw_machine.h"

#include "platform/input/input.h"
#include "platform/tween/tween.h"

namespace tolvo::rescue {
namespace {

constexpr float kPoseTime = 0.2f;
constexpr float kSideStep = 0.03f;

}  // namespace

void ChainSawMachine::Start() {
    targetPos = object->LocalPosition();
}

void ChainSawMachine::Update() {
    if (Input::Pressed()) TakePose(cutStartPosition);
    if (Input::Released()) TakePose(startPosition);
}

void ChainSawMachine::TakePose(Ref<Object> pose) {
    // Both tweens share one duration, so place and angle arrive together.
    tween::MoveLocalTo(object, pose->LocalPosition(), kPoseTime);
    tween::RotateLocalTo(object, pose->LocalEulerAngles(), kPoseTime);
}

void ChainSawMachine::MoveToTheLeft() {
    AimAside(kSideStep);
}

void ChainSawMachine::MoveToTheRight() {
    AimAside(-kSideStep);
}

void ChainSawMachine::AimAside(float step) {
    // Starts from the saw's present place, not from the last target, so repeated calls don't add
    // up: with the saw at z 0.10, two steps to the left both give 0.13, if the bounds allow it.
    targetPos = object->LocalPosition();
    targetPos.z = Clamp(targetPos.z + step, clampingPos.x, clampingPos.y);
}

}  // namespace tolvo::rescue
