// Two band-aids in turn. Each ticks a task when its placing animation ends, and the second ends the level.
#pragma once

#include "platform/animation/animator.h"
#include "platform/render/particle_system.h"

namespace tolvo::rescue {

class BandAidManager : public Component {
public:
    static inline Ref<BandAidManager> instance;

    void BandAidApplied();
    void ApplyPunch();
    void PlayConfetti();
    void TurnOnSecondBandAid() { bandAid2->Show(); }
    void LoadLevel();

    Ref<Object> confetee;
    Ref<Object> cameraTrans;
    Ref<Object> bandAid1;
    Ref<Object> bandAid2;
    Ref<ParticleSystem> impactParticle;

    int bandAidsDone = 0;

private:
    void OnCreate() override;
    void Start() override;
};

// The behaviour of a band-aid's placing state: leaving it presses the band-aid home.
struct BandAidStateMachine {
    static void Attach(Animator::State& placing);
};

}  // namespace tolvo::rescue
