/*
 * Each handler copies its toggle into the ledger and then clicks; music also raises an event for
 * its listeners. SettingOrignalState runs the other way, from ledger to toggles, with the handlers
 * held off meanwhile.
 */
#include "shell/settings_panel.h"

#include "platform/ui/controls.h"
#include "shell/adds_manager.h"
#include "shell/level_leadger.h"
#include "shell/sound_manager.h"

namespace tolvo::shell {

void SettingsPanel::MusicControl() {
    if (restoring) return;
    LevelLeadger::SetMusicState(musicToggle->IsOn());
    PlayClick();
    onSoundStateChange();
}

void SettingsPanel::SFXControl() {
    if (restoring) return;
    LevelLeadger::SetSFXState(sFXToggle->IsOn());
    // Clicking after the store means the click obeys the new setting: heard when effects go on,
    // silent when they go off.
    PlayClick();
}

void SettingsPanel::VibrationControl() {
    if (restoring) return;
    LevelLeadger::SetVibrationState(vibrationToggle->IsOn());
    PlayClick();
}

void SettingsPanel::PrivacyPolicy() {
    PlayClick();
    AddsManager::instance->PrivacyPolicy();
}

void SettingsPanel::SettingOrignalState() {
    restoring = true;
    if (musicToggle) musicToggle->SetOn(LevelLeadger::MusicState());
    if (sFXToggle) sFXToggle->SetOn(LevelLeadger::SFXState());
    if (vibrationToggle) vibrationToggle->SetOn(LevelLeadger::VibrationState());
    restoring = false;
}

}  // namespace tolvo::shell
