/*
 * Ends a pull level when a collider whose object is tagged `tagField` enters, and stops the stage
 * from reading the pull.
 */
#include "rescue/treatment/next_level_trigger.h"

#include "platform/physics/collider.h"
#include "rescue/treatment/level_two.h"
#include "shell/itwana.h"

namespace tolvo::rescue {

void NextLevelTrigger::OnTriggerEnter(Ref<Collider> other) {
    if (other->object->tag != tagField) return;
    LevelTwo& stage = *LevelTwo::instance;
    PlaySound(&SoundManager::NailPoping);
    stage.wound->Get<shell::itwana>()->SetEnabled(true);
    stage.levelComplete = true;
    Celebrate(stage.confetti);
    // Turned off so that the same object cannot enter again and celebrate twice.
    other->SetEnabled(false);
    StartRoutine(LoadNextScene());
}

Routine NextLevelTrigger::LoadNextScene() {
    return TickAndLeave();
}

}  // namespace tolvo::rescue
