/*
 * Keeps the animal moving by giving its agent a new random point whenever it comes near the last
 * one. This lasts while `isTrapped` is set; afterwards the agent keeps the target that it was
 * given from outside.
 */
#include "rescue/fire/kangroo_movement.h"

#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/navigation.h"

namespace tolvo::rescue {

void KangrooMovement::Start() {
    ChangePoint(kZero);
    Run();
}

void KangrooMovement::Update() {
    if (!isTrapped) return;
    distance = Distance(object->Position(), movePoints.at(destinationIndex)->Position());
    // The same point can be drawn twice running; the distance is then still short, and the next
    // frame draws again.
    if (distance < minDistance) ChangePoint(kZero);
}

void KangrooMovement::ChangePoint(Vec3 target) {
    destinationIndex = Random().Range(0, static_cast<int>(movePoints.size()));
    agent->SetDestination(target == kZero ? movePoints.at(destinationIndex)->Position() : target);
}

void KangrooMovement::Run() {
    SetGait(Gait::Run, runSpeed);
    agent->isStopped = false;
}

void KangrooMovement::Walk() {
    SetGait(Gait::Walk, walkSpeed);
}

void KangrooMovement::Idle() {
    SetGait(Gait::Idle, 0);
}

void KangrooMovement::SetGait(Gait gait, float speed) {
    agent->speed = speed;
    // The enum's order is what the animator sees, so reordering `Gait` would change the
    // animations.
    anim->SetFloat("Speed", static_cast<float>(gait));
}

}  // namespace tolvo::rescue
