// What the two rescue trucks share. While the screen is held the truck drives towards its target, squats on its
// springs and revs; it finishes, once, on touching a trigger tagged "Finish". The engine is a source on its own object.
#pragma once

#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/object.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class TowTruck : public Component {
public:
    // Opens the input.
    virtual void StartGame();
    // One frame of driving.
    void Move();
    void ContinuesHaptic() { haptic.Run(); }
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<Object> target;
    int speed = 0;  // Units a second, the rate of every easing, and the wheels' degrees a frame.
    Ref<Object> innerBody, suspensionTarget, innerBodyIdleRotation;
    std::vector<Ref<Object>> wheels;
    Ref<Object> smoke;
    Sound clip_EngineStart;
    float minPitch = 1;
    float maxPitch = 1;

    bool canMove = false;
    bool tap = false;  // It has driven since the last release.

protected:
    Ref<AudioSource> EngineAudio() const { return object->Get<AudioSource>(); }
    // Moves something as far as the truck goes in one frame.
    void Advance(Ref<Object> mover, Ref<Object> goal) const;
    // Ticks the task, and shows the object that ends the level a moment later.
    Routine LC(Ref<Object> ending);

private:
    virtual void Haul() = 0;
    virtual void Rest() {}
    virtual void Finish() = 0;

    void Update() override;
    void EaseTowards(Ref<Object> bodyPose, float pitch);

    HapticPulse haptic{HapticTypes::LightImpact, nullptr, HapticPulse::kSlowPeriod};
    bool finished = false;
};

}  // namespace tolvo::rescue
