/*
 * Keeps the music and effects switches in step between the stored preferences, the two sound
 * controllers and the on and off buttons. Start completes the preferences and applies them.
 * SetMusic and SetSound change the controllers and buttons but store nothing, so the button
 * handlers call Store themselves.
 */
#include "frontend/audio_setting.h"

#include "board/music_controller.h"
#include "board/sound_controller.h"
#include "frontend/panels.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"

namespace tolvo::frontend {
namespace {

constexpr float kClickSeconds = 0.2f;

bool IsOn(std::string_view key) {
    return Prefs::GetString(key) != AudioSetting::OFF_STATE;
}

void Store(std::string_view key, bool on) {
    Prefs::SetString(key, on ? AudioSetting::ON_STATE : AudioSetting::OFF_STATE);
}

}  // namespace

void AudioSetting::StoreDefaults() {
    // Rewrites each key as it is read: the OFF state stays, and any other value becomes ON.
    for (const std::string_view key : {MUSIC, SOUND}) Store(key, IsOn(key));
}

void AudioSetting::Start() {
    StoreDefaults();
    Log("{}:{}", Prefs::GetString(MUSIC), Prefs::GetString(SOUND));
    SetMusic(IsOn(MUSIC));
    SetSound(IsOn(SOUND));
}

void AudioSetting::HandleMusicBtn() {
    PlayClick();
    SetMusic(!musicOn);
    Store(MUSIC, musicOn);
}

void AudioSetting::HandleSoundBtn() {
    PlayClick();
    if (soundOn) {
        // soundOn stays true until this routine mutes, so a second tap within 0.2 s takes the same
        // branch and does not switch the effects back on.
        StartRoutine(waitClick());
        Store(SOUND, false);
    } else {
        SetSound(true);
        Store(SOUND, true);
    }
}

// The mute waits for the tap's own click. Closing the panel first cancels it: the effects are then heard until the
// panel next starts and applies the stored "OFF".
Routine AudioSetting::waitClick() {
    co_await Seconds(kClickSeconds);
    SetSound(false);
}

void AudioSetting::SetMusic(bool on) {
    musicOn = on;
    on ? match3::MusicController::music->MusicOn() : match3::MusicController::music->MusicOff();
    musicOnBtn->SetActive(on);
    musicOffBtn->SetActive(!on);
}

void AudioSetting::SetSound(bool on) {
    soundOn = on;
    on ? match3::SoundController::sound->SoundOn() : match3::SoundController::sound->SoundOff();
    soundOnBtn->SetActive(on);
    soundOffBtn->SetActive(!on);
}

}  // namespace tolvo::frontend
