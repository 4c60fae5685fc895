// The meadowlark with a pin in its side; this sits on the bird, beside its animator and audio source.
// Holding draws the pin out slowly. Then the bird rises, the camera follows it off, and `levelManager` is shown.
#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/object.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class Medlork_Controller : public Component {
public:
    void StartGame() { canMove = true; }
    void PlaySound() { aSource->PlayOneShot(clip_birdSound); }
    void ContinuesHaptic() { pulse.Run(); }

    Ref<Object> pin;  // A disabled animator below it tosses it away.
    Ref<Object> pinTarget;
    Ref<Object> wound;
    Ref<Object> birdResetPos;
    Ref<Object> birdFlyPos;
    Ref<Object> cam;
    Ref<Object> camTarget;
    Sound clip_birdSound;
    Ref<Object> conffeti;
    Ref<Object> levelManager;

    bool canMove = false;
    bool reset = false;
    bool canFly = false;
    bool isCutscene = false;

private:
    void Start() override;
    void Update() override;
    void MovePin();
    void ResetBird();
    void CutScene();
    void Fly();
    Routine Recover();
    void LevelUp();

    Ref<AudioSource> aSource;
    HapticPulse pulse{HapticTypes::LightImpact, nullptr, HapticPulse::kSlowPeriod};
};

}  // namespace tolvo::rescue
