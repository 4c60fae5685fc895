// The scalpel. A finger that moves down the screen draws it along the cut, which must descend, and the wound's first
// blend shape opens behind it.
#pragma once

#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class Blade : public Component {
public:
    void HandleFingerUpdate(const Finger& finger);
    void WorkDone();
    void ContinuesHaptic() { haptic.Run(); }

    Ref<Object> endPoint;
    float movementSpeed = 1;  // Units for each pixel and each second of frame time.
    Ref<MeshRenderer> woundSkin;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Vec3 startPos;
    float maxDistance = 0;
    HapticPulse haptic{HapticTypes::LightImpact, &SoundManager::BladeCutting};
};

}  // namespace tolvo::rescue
