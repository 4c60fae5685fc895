/*
 * Sets up the one shared player and keeps repeated sounds from piling up.
 */
#include "board/sound_controller.h"

#include "platform/scene/object.h"
#include "platform/storage/prefs.h"

namespace tolvo::match3 {

void SoundController::OnCreate() {
    if (sound) return object->Destroy();
    sound = this;
    object->SetParent(nullptr);
    object->KeepAcrossScenes();
    if (Prefs::GetString("SOUND") == "OFF") SoundOff();
}

// The delayed call holds a reference to the guard, so pass a member, not a local.
void SoundController::PlayGuarded(bool& guard, Sound clip, float volume, float seconds) {
    if (std::exchange(guard, true)) return;
    After(seconds, [&guard] { guard = false; });
    Play(clip, volume);
}

}  // namespace tolvo::match3
