// The music and sound switches of the settings panel. Each is a pair of buttons of which one shows, over a saved
// "ON" or "OFF" that the board's pause dialog shares.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::frontend {

class AudioSetting : public Component {
public:
    static constexpr std::string_view MUSIC = "MUSIC", SOUND = "SOUND", ON_STATE = "ON", OFF_STATE = "OFF";

    // Switches on whichever of the two has not been switched off.
    static void StoreDefaults();

    void HandleMusicBtn();
    void HandleSoundBtn();

    Ref<Object> musicOnBtn, musicOffBtn, soundOnBtn, soundOffBtn;
    bool musicOn = true;
    bool soundOn = true;

private:
    void Start() override;
    void SetMusic(bool on);
    void SetSound(bool on);
    Routine waitClick();
};

}  // namespace tolvo::frontend
