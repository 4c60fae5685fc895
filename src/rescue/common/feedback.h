// The few things that every treatment and rescue asks of the shell: a sound, a vibration, a tick on the checklist and
// the way to the completion stage.
#pragma once

#include "platform/scene/object.h"
#include "shell/haptics.h"
#include "shell/sound_manager.h"

namespace tolvo::rescue {

using shell::HapticTypes;
using shell::SoundManager;

// `PlaySound(&SoundManager::Confetee)`. Silent where there is no sound manager.
void PlaySound(void (SoundManager::*effect)());
void Vibrate(HapticTypes strength);
void TickTask();
// Shows the confetti with its sound.
void Celebrate(Ref<Object> confetti);
// The little recoil of a camera when something is pressed home.
void PunchCamera(Ref<Object> camera);

void LoadCompletionStage();
// Ticks the last task after `wait` seconds, at once for 0, and loads the completion stage a second later.
Routine TickAndLeave(float wait = 0);

}  // namespace tolvo::rescue
