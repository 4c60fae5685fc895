// The drill of the sabre-tooth level. A press brings it to its working pose, and holding lowers it through the bone.
// Its tip, `CuttingCollisionDetection`, ends the level.
#pragma once

#include "platform/audio/audio.h"
#include "platform/tween/designed_tween.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class SabertoothCutter : public Component {
public:
    // The first of those that exist.
    static inline Ref<SabertoothCutter> instance;

    void StartCutting() { startCutting = true; }
    void EndCutting() {}
    void ContinuesHaptic() { pulse.Run(); }
    Routine RotateIn();
    Routine RotateOut();

    Vec3 startPos;
    Ref<Object> sparkParticle;
    Ref<Object> bone;
    Ref<DesignedTween> anim;
    Ref<Object> onBoarding;
    bool startCutting = false;
    Ref<Object> bladePosition;
    Ref<AudioSource> drillIdle;
    Ref<AudioSource> drillRunning;
    Ref<AudioSource> drillOff;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void SwitchOn();
    void SwitchOff();

    HapticPulse pulse{HapticTypes::LightImpact, nullptr, HapticPulse::kSlowPeriod};
};

}  // namespace tolvo::rescue
