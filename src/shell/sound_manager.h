// The campaign's sound effects, one method for each. They overlap on a single source, and are silent while the
// effects setting is off. The first instance lasts for the whole run.
#pragma once

#include <vector>

#include "platform/audio/audio.h"

namespace tolvo::shell {

class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    void Zoon() { PlayOneShot(zoomClip); }
    void Shoot() { PlayOneShot(shootClip); }
    void Reload() { PlayOneShot(reloadClip); }
    void BodyHit() { PlayOneShot(bodyHitClip); }
    void TigerTrap() { PlayOneShot(ringTrapClip); }
    void BearTrapClose() { PlayOneShot(bearTrapClip); }
    void BearTrapUnlock() { PlayOneShot(trapUnlockClip); }
    void RingCutting() { PlayOneShot(ringCuttingClip); }
    void NailPoping() { PlayOneShot(nailPopingClip); }
    void BladeCutting() { PlayOneShot(bladeClip); }
    void Miest() { PlayOneShot(miestSuckClip); }
    void Spray() { PlayOneShot(sprayClip); }
    void BandAid() { PlayOneShot(bandaidRollClip); }
    void TeethGrinder() { PlayOneShot(teethGrinderClip); }
    void AxeHit() { PlayOneShot(axeHitClip); }
    void RopeCut() { PlayOneShot(ropeCutClip); }
    void LogThrow() { PlayOneShot(logThrow); }
    void TurtleFlip() { PlayOneShot(turtleFlipClip); }
    void TurtleInWater() { PlayOneShot(turtleInWater); }
    void Bark() { PlayOneShot(barkClip); }
    void CutImpact() { PlayOneShot(cutClip); }
    void Stiching() { PlayOneShot(stichingClip); }
    void Confetee() { PlayOneShot(confeteeClip); }
    void LevelUp() { PlayOneShot(levelUpClip); }
    void WakeUp() { PlayOneShot(wakeUpClip); }
    void Coins() { PlayOneShot(coinClip); }
    void BtnClickedLC() { PlayOneShot(btnClickLCClip); }
    void BtnClicked() { PlayOneShot(btnClickClip); }
    void Match3Complete() { PlayOneShot(Match3CompleteClip); }
    // The call of the current level's animal.
    void Roar();
    // Only when nothing else is playing.
    void FootCleaning();
    // Silent: tools call it several times a second.
    void Beep() {}

    void PlayOneShot(Sound clip);
    // Meant to be called every frame: it starts the engine only when nothing is playing.
    void PlayTruckSound();
    void StopTruckSound();
    void StopSound();

    void SingleTon();

    Ref<AudioSource> actionAud;
    Sound bodyHitClip, btnClickClip, btnClickLCClip, shootClip, levelUpClip, confeteeClip, wakeUpClip, zoomClip,
        reloadClip, coinClip, beepClip, barkClip, Match3CompleteClip, ringTrapClip, cutClip, miestSuckClip,
        bearTrapClip, injectionClip, sucktionClip, bladeClip, ringCuttingClip, nailPopingClip, stichingClip,
        trapUnlockClip, sprayClip, craneClip, axeHitClip, turtleFlipClip, turtleInWater, ropeCutClip, logThrow,
        bandaidRollClip, footCleaningClip, teethGrinderClip;
    std::vector<Sound> roarClip2;  // One for each level.

private:
    void OnCreate() override { SingleTon(); }
};

// The button click, for callers that may run without a sound manager.
void PlayClick();

}  // namespace tolvo::shell
