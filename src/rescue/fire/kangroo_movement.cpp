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
    if (distance < minDistance) ChangePoint(kZero);
}

void KangrooMovement::ChangePoint(Vec3 target) {
    destinationIndex = Random().Range(0, static_cast<int>(movePoints.size()));
    agent->SetDestination(target == kZero ? movePoints.at(destinationIndex)->Position() : target);
}

void KangrooMovement::Run() {
    SetGait(runSpeed, 2);
    agent->isStopped = false;
}

void KangrooMovement::Walk() {
    SetGait(walkSpeed, 1);
}

void KangrooMovement::Idle() {
    SetGait(0, 0);
}

void KangrooMovement::SetGait(float speed, float gait) {
    agent->speed = speed;
    anim->SetFloat("Speed", gait);
}

}  // namespace tolvo::rescue
