// One band-aid. Dragging down on it peels the backing off, and a tap on the wound then sticks it on.
#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class BandaidController : public Component {
public:
    void ContinuesHaptic() { haptic.Run(); }

    Ref<Animator> bandAidAnim;  // The finger scrubs its state "Peel".
    Ref<Animator> mainAnim;     // "On" sticks the band-aid on.
    Ref<Camera> myCamera;
    Ref<Object> referencePoint1;  // A whole peel is a drag from one of these to the other.
    Ref<Object> referencePoint2;
    Ref<Object> arrows;
    Ref<Object> tapHelper;
    Ref<Collider> startingCollider;
    Ref<Collider> bandAidCollider;
    Ref<Collider> woundCollider;
    std::string bandAidTag = "BandAid";
    std::string woundTag = "Wound";

    float normalizedTime = 0;
    bool controllingBandAid = true;
    bool done = false;

private:
    void Start() override;
    void Update() override;
    bool PointerIsOn(const std::string& tag) const;
    void TakeHold();
    void Peel();
    void StickOn();

    Vec2 previousPos;
    float bandAidWidth = 1;
    HapticPulse haptic{HapticTypes::LightImpact, &SoundManager::BladeCutting};
};

}  // namespace tolvo::rescue
