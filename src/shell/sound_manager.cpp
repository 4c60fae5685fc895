/*
 * Plays effects on one shared source. One-shots all pass through PlayOneShot, which checks the
 * effects setting; the truck engine sets the source's own clip, so it makes that check itself.
 */
#include "shell/sound_manager.h"

#include "shell/level_leadger.h"
#include "shell/service.h"

namespace tolvo::shell {

void SoundManager::Roar() {
    const int level = LevelLeadger::Level();
    // A level beyond the list makes no call: with three clips, levels 0 to 2 roar and level 3 is
    // silent.
    if (level < std::ssize(roarClip2)) PlayOneShot(roarClip2[level]);
}

void SoundManager::FootCleaning() {
    if (!actionAud->IsPlaying()) PlayOneShot(footCleaningClip);
}

void SoundManager::PlayOneShot(Sound clip) {
    if (LevelLeadger::SFXState()) actionAud->PlayOneShot(clip);
}

void SoundManager::PlayTruckSound() {
    if (!LevelLeadger::SFXState() || actionAud->IsPlaying()) return;
    actionAud->clip = craneClip;
    actionAud->Play();
}

void SoundManager::StopTruckSound() {
    actionAud->clip = {};
    actionAud->Stop();
}

void SoundManager::StopSound() {
    actionAud->Stop();
}

void SoundManager::SingleTon() {
    if (!BecomeService(instance, this)) Destroy();
}

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->BtnClicked();
}

}  // namespace tolvo::shell
