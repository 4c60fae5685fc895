// The hoof pick. It leans with the finger's sideways speed and flicks off every piece tagged "Pieces" that it touches.
// The scene moves it.
#pragma once

#include "platform/audio/audio.h"
#include "platform/render/particle_system.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class DirtCleaner : public Component {
public:
    struct Surface {
        float friction = 1;
        float bounciness = 0;
    };

    static inline Ref<DirtCleaner> Instance;

    void OnTriggerEnter(Ref<Collider> other) override;
    void SetBrushCoordinates(Vec3, Quat) {}
    void ContinuesHaptic() { haptic.Run(); }

    Ref<ParticleSystem> drops;
    Surface PM_mud;  // Of a piece that has come off.
    Ref<AudioSource> cleaningAudio;

private:
    void OnCreate() override { Instance = this; }
    void Update() override;

    HapticPulse haptic{HapticTypes::HeavyImpact};
};

}  // namespace tolvo::rescue
