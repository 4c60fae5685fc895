// The trucks that drag the whale off the beach and the hippo out of the mud, and the camera that watches the whale.
// The whale rolls and squashes as it goes, and ploughs up a heap; the hippo just slides.
#pragma once

#include "rescue/trucks/tow_truck.h"

namespace tolvo {
class ParticleSystem;
}

namespace tolvo::rescue {

class Whale_VehicleController : public TowTruck {
public:
    static constexpr Vec2 kWidthRange{2, 2.4f};  // Of `whaleOuter`'s x scale: hauled, and at rest.
    static constexpr float kHighestSoil = 0.3f;
    static constexpr float kSpeedPerRollDegree = 15;

    // One frame of ploughing.
    void GenerateMud();
    void WinActions();

    Ref<Object> whale, whaleOuter, whaleTarget;
    Ref<Object> soil;
    Ref<ParticleSystem> mudParticle;
    Ref<Object> lCObj;

private:
    void Start() override;
    void Haul() override;
    void Rest() override;
    void Finish() override { WinActions(); }

    void Widen(float amount);
};

class Hippo_VehicleController : public TowTruck {
public:
    void StartGame() override;

    Ref<Object> hippo, hippoTarget;
    Ref<Object> lCObject;

private:
    void Start() override { StartGame(); }
    void Haul() override { Advance(hippo, hippoTarget); }
    void Finish() override { StartRoutine(LC(lCObject)); }
};

// Looks at its target, and goes out when anything touches it.
class CameraFollow : public Component {
public:
    void OnTriggerEnter(Ref<Collider>) override { object->Hide(); }

    Ref<Object> target;

private:
    void FixedUpdate() override { object->LookAt(target->Position()); }
};

}  // namespace tolvo::rescue
