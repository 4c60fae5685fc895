/*
 * Forwards requests to the shell's managers, the tween library and the scene loader, and keeps no
 * state of its own.
 */
#include "rescue/common/feedback.h"

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "shell/level_manager.h"

namespace tolvo::rescue {
namespace {

constexpr float kLeaveDelay = 1;
// Negative, so the punch pushes the camera backwards, against its own forward axis.
constexpr float kPunchDepth = -0.1f;
constexpr float kPunchTime = 0.2f;

}  // namespace

void PlaySound(void (SoundManager::*effect)()) {
    if (SoundManager::instance) ((*SoundManager::instance).*effect)();
}

void Vibrate(HapticTypes strength) {
    shell::Yorv_HapticFeedBack::Generate(strength);
}

void TickTask() {
    // Needs a live `LevelManager`; unlike `PlaySound`, it makes no check for one.
    shell::LevelManager::instance->OnTaskComplete();
}

void Celebrate(Ref<Object> confetti) {
    confetti->Show();
    PlaySound(&SoundManager::Confetee);
}

void PunchCamera(Ref<Object> camera) {
    tween::Punch(camera, tween::Property::Position, camera->Forward() * kPunchDepth, kPunchTime).Eased(Ease::InOutSine);
}

void LoadCompletionStage() {
    Scenes::Load("Level3");
}

Routine TickAndLeave(float wait) {
    if (wait > 0) co_await Seconds(wait);
    TickTask();
    co_await Seconds(kLeaveDelay);
    LoadCompletionStage();
}

}  // namespace tolvo::rescue
