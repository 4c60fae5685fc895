// The puzzle's one music player, kept across scenes: a loop for the home screen and map, for boards, and for a win and
// a loss. A mute holds until it is lifted, and a stored "OFF" holds from the start.
#pragma once

#include <vector>

#include "platform/audio/audio.h"

namespace tolvo::match3 {

class MusicController : public Component {
public:
    void MusicOn() { audioSource->mute = false; }
    void MusicOff() { audioSource->mute = true; }
    void SetVolumn(float vol) { audioSource->volume = vol; }

    void PlayOnHome();
    void PlayOnMap() { PlayOnHome(); }
    void PlayOnGamePlay();
    // Each plays once, until its flag is cleared.
    void PlayWin();
    void PlayLose();
    // For when the player leaves the puzzle.
    void Stop() { audioSource->Stop(); }

    static inline Ref<MusicController> music;

    Ref<AudioSource> audioSource;
    std::vector<Sound> musicClips;  // Home, two for boards, and last the boss's.
    std::vector<float> bg_Volume;
    Sound Win, Lose;
    float Win_Volume = 1, Lose_Volume = 1;
    bool isRunOne = false;
    bool isRunOneLose = false;

private:
    void OnCreate() override;

    void Play(Sound clip, float volume);
};

}  // namespace tolvo::match3
