/*
 * Steers the agent to the current waypoint each frame and moves on when it is near. Pausing stops
 * the agent and nearly freezes the animation, and resuming restores both.
 */
#include "capture/dart/patrol.h"

#include "capture/dart/game_controller.h"
#include "platform/animation/animator.h"
#include "platform/physics/navigation.h"

namespace tolvo::capture {
namespace {

constexpr float kArrivalDistance = 2;
constexpr float kPausedAnimationSpeed = 0.05f;

}  // namespace

void Patrol::Start() {
    m = object->Get<NavAgent>();
    elephantMovePoints = ElephantWaypointsObject->Children();
}

void Patrol::Update() {
    // An empty ring makes at() throw here, before the modulo could divide by zero.
    if (Distance(object->Position(), elephantMovePoints.at(i)->Position()) < kArrivalDistance) {
        // With 4 waypoints, index 3 is followed by 0.
        i = (i + 1) % elephantMovePoints.size();
    }
    m->SetDestination(elephantMovePoints[i]->Position());
}

void Patrol::PauseMovement() {
    m->isStopped = true;
    object->GetInParents<Animator>()->speed = kPausedAnimationSpeed;
}

void Patrol::ResumeMovement() {
    m->isStopped = false;
    object->GetInParents<Animator>()->speed = 1;
}

void elephantcontroller::Update() {
    if (!GameController::instance->firstLevelCompleted) Patrol::Update();
}

}  // namespace tolvo::capture
