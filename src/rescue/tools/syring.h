// The syringe, enabled by the wound area that takes it over. It glides into place, and injects while the screen is
// held; the last event of its clip calls `LevelClear`.
#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class NailTrigger;

class Syring : public Component {
public:
    void MouseDown();
    void MouseUp();
    void AnimateSyringe();
    void LevelClear();
    void ContinuesHaptic() { haptic.Run(); }

    Ref<NailTrigger> nailTrigger;
    Ref<Object> woundTrans;
    Ref<Animator> animator;
    Ref<Object> finalPosSy;
    float lerpSpeed = 2;

    bool canInject = false;
    bool pressedFlag = false;

private:
    void Start() override;
    void Update() override;
    void SetInjecting(bool injecting);

    Ref<Animator> woundAnim;
    Ref<AudioSource> aud;
    HapticPulse haptic{HapticTypes::HeavyImpact, &SoundManager::Beep};
};

}  // namespace tolvo::rescue
