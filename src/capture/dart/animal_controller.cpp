/*
 * Hands the animal to its level's sniper as it starts walking. Hunter alone picks which one, and
 * that controller's instance must be set before Start runs.
 */
#include "capture/dart/animal_controller.h"

#include "capture/dart/bear_wolf_controller.h"
#include "capture/dart/game_controller.h"
#include "platform/animation/animator.h"

namespace tolvo::capture {

void AnimalController::Start() {
    object->Get<Animator>()->SetTrigger(levelMode == LevelMode::nail ? "ForwardTurn" : "Forward");
    Hunter()->TakeOn(*this);
}

Ref<DartSniper> AnimalController::Hunter() const {
    return GameController::instance;
}

Ref<DartSniper> BearController::Hunter() const {
    return BearWolfController::instance;
}

}  // namespace tolvo::capture
