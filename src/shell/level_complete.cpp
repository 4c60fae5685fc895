/*
 * Fires the scene's own events, stops the animator, drops an optional prop, ticks a task through
 * `LevelManager` and leaves for the completion scene after `kLeaveDelay`. `WinEvents` ticks the
 * same checklist without leaving. `DialogueThankyou` works alone and shows one child per enabling.
 */
#include "shell/level_complete.h"

#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/services/log.h"
#include "shell/level_manager.h"
#include "shell/sound_manager.h"

namespace tolvo::shell {
namespace {

constexpr float kLeaveDelay = 2;
constexpr int kBubbleCount = 3;

}  // namespace

void LevelComplete::LevelClear() {
    Log("LevelClear");
    onCompleteEvents();
    girafeeAnim->SetEnabled(false);
    // An empty `tyre` skips this step; one that is set must carry both a `Collider` and a `Body`.
    if (tyre) {
        tyre->Get<Collider>()->SetEnabled(true);
        tyre->Get<Body>()->isKinematic = false;
    }
    confetti->Show();
    SoundManager::instance->Confetee();
    LevelManager::instance->OnTaskComplete();
    After(kLeaveDelay, &LevelComplete::LoadLevel);
}

void LevelComplete::LoadLevel() {
    Scenes::Load("Level3");
}

void WinEvents::OnEnable() {
    LevelManager::instance->OnTaskComplete();
}

void DialogueThankyou::OnEnable() {
    // Kept in `num` so that `OnDisable` hides the child shown here.
    num = Random().Range(0, kBubbleCount);
    dialogueParent->Child(num)->Show();
}

void DialogueThankyou::OnDisable() {
    // When the scene is torn down the bubbles may have gone first.
    if (dialogueParent && num < dialogueParent->ChildCount()) dialogueParent->Child(num)->Hide();
}

}  // namespace tolvo::shell
