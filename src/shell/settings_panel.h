// The panel of three settings and the privacy button. It keeps no state: the toggles are set from the ledger whenever
// it opens or closes, and each change is stored at once.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tolvo::ui {
class Toggle;
}

namespace tolvo::shell {

class SettingsPanel : public Component {
public:
    static inline Event<> onSoundStateChange;

    void MusicControl();
    void SFXControl();
    void VibrationControl();
    void PrivacyPolicy();
    void SettingOrignalState();

    Ref<ui::Toggle> musicToggle, sFXToggle, vibrationToggle;

private:
    void OnEnable() override { SettingOrignalState(); }
    void OnDisable() override { SettingOrignalState(); }

    // Showing the stored values moves the toggles too, which is no choice of the player's.
    bool restoring = false;
};

}  // namespace tolvo::shell
