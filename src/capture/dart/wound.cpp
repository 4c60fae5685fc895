/*
 * Catches an animal by the paw: the collider is switched off, the caught animation starts, and a
 * reaction chosen by the animal's name sets in. A bear gets its IK weights once. A tiger gets a
 * flag that makes Update write a new blend value every frame.
 */
#include "capture/dart/wound.h"

#include "capture/dart/bullet_script.h"
#include "platform/animation/animator.h"
#include "platform/animation/body_ik.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"

namespace tolvo::capture {
namespace {

constexpr float kRightPawHold = 0.7f;
constexpr float kBodyPull = 0.18f;
constexpr float kStrainRate = 0.25f;
constexpr float kStrainRange = 0.7f;
constexpr float kLeastStrain = 0.14f;
constexpr float kMeshDelay = 1.5f;

void Weigh(BodyIK::Effector& effector, float position, float rotation) {
    effector.positionWeight = position;
    effector.rotationWeight = rotation;
}

}  // namespace

void Wound::OnEnable() {
    BulletScript::OnDeath.Add(this, &Wound::StopIK);
}

void Wound::OnDisable() {
    BulletScript::OnDeath.Remove(this);
}

void Wound::Trap() {
    object->Get<Collider>()->SetEnabled(false);
    StartIK();
    animal->Get<Animator>()->SetTrigger("Caught");
    After(kMeshDelay, &Wound::MeshOn);
}

void Wound::StartIK() {
    if (animal->name == "Tiger") blendFlag = true;
    if (animal->name != "Bear") return;
    const Ref<BodyIK> solver = animal->Get<BodyIK>();
    Weigh(solver->rightHand, kRightPawHold, 1);
    Weigh(solver->leftHand, 1, 1);
    Weigh(solver->body, kBodyPull, 1);
}

void Wound::StopIK() {
    // Only the pull on the body ends here; the paws keep the weights that StartIK gave them.
    if (animal->name == "Bear") Weigh(animal->Get<BodyIK>()->body, 0, 0);
}

void Wound::Update() {
    if (!blendFlag) return;
    // Swings between 0.14 and 0.84: at 2.8 seconds PingPong gives its peak of 0.7, and at 5.6 it
    // is back at 0.
    const float blendVal = PingPong(static_cast<float>(Time::Now()) * kStrainRate, kStrainRange) + kLeastStrain;
    animal->Get<Animator>()->SetFloat("Blend", blendVal);
}

void Wound::Blend() {
    animal->Get<Animator>()->applyRootMotion = false;
}

}  // namespace tolvo::capture
