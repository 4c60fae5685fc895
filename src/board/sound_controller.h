// The puzzle's sound effects, all played through one source. The first instance leaves its parent and outlives its
// scene; later ones destroy their object. It starts out muted if the saved "SOUND" switch is "OFF".
#pragma once

#include "platform/audio/audio.h"

namespace tolvo::match3 {

class SoundController : public Component {
public:
    static inline Ref<SoundController> sound;

    Ref<AudioSource> audioSource;          // On the same object.
    std::vector<Sound> soundClips;         // The click.
    std::vector<Sound> eatItemSoundClips;  // The hammer, a bomb and a line breaker.
    Sound swap_Sound, eat_Sound, wrong_Sound, ice_Sound, winStar_Sound, cowSound, blendedSound, orderSound, rocketSound,
        starSound, dropSound, glassSound, effStarSound, rewardedSound, iceCreamSound;
    float click_Volume = 1, boostitem_Volume = 1, boom_Volume = 1, special_Volume = 1, swap_Volume = 1, eat_Volume = 1,
          wrong_Volume = 1, ice_Volume = 1, winStar_Volume = 1, cow_Volume = 1, blended_Volume = 1, order_Volume = 1,
          rocket_Volume = 1, star_Volume = 1, drop_Volume = 1, glass_Volume = 1, effStar_Volume = 1,
          rewarded_Volume = 1, iceCream_Volume = 1;

    void Click() { Play(soundClips.at(0), click_Volume); }
    void Hammer() { Play(eatItemSoundClips.at(0), boostitem_Volume); }
    void Swap_Move() { Play(swap_Sound, swap_Volume); }
    void WrongSwap() { Play(wrong_Sound, wrong_Volume); }
    void EatSoundPlay() { Play(eat_Sound, eat_Volume); }
    void IceSoundPlay() { Play(ice_Sound, ice_Volume); }
    void dropSoundPlay() { Play(dropSound, drop_Volume); }
    void CowSound() { Play(cowSound, cow_Volume); }
    void rocket_Sound() { Play(rocketSound, rocket_Volume); }
    void BlendedSound() { Play(blendedSound, blended_Volume); }
    void OrderSound() { Play(orderSound, order_Volume); }
    void glassSoundPlay() { Play(glassSound, glass_Volume); }
    void effStarPlay() { Play(effStarSound, effStar_Volume); }
    void WinStarSoundPlay() { Play(winStar_Sound, winStar_Volume); }
    void iceCreamPlay() { Play(iceCreamSound, iceCream_Volume); }
    void rewardedPlay() { Play(rewardedSound, rewarded_Volume); }
    void StarSoundPlay() { Play(starSound, star_Volume); }

    // Each sounds at most once in `time` seconds, however many pieces ask for it.
    void MatchSwap(float time) { PlayGuarded(isPlayMatchSwap, eat_Sound, eat_Volume, time); }
    void ExplodeBoom(float time) { PlayGuarded(isPlayExplodeBoom, eatItemSoundClips.at(1), boom_Volume, time); }
    void ExplodeThunder(float time) {
        PlayGuarded(isPlayExplodeThunder, eatItemSoundClips.at(2), special_Volume, time);
    }

    void SoundOn() { audioSource->mute = false; }
    void SoundOff() { audioSource->mute = true; }

private:
    void OnCreate() override;
    void Play(Sound clip, float volume) { audioSource->PlayOneShot(clip, volume); }
    void PlayGuarded(bool& guard, Sound clip, float volume, float seconds);

    bool isPlayMatchSwap = false, isPlayExplodeBoom = false, isPlayExplodeThunder = false;
};

}  // namespace tolvo::match3
