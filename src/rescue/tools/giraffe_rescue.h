// The panel that works a tyre up an animal's neck. Holding plays the rescue at half speed and dragging upwards at full
// speed, while the camera leans in. The scene calls `OnComplete` when the animation is over.
#pragma once

#include "platform/animation/animator.h"
#include "platform/input/pointer.h"

namespace tolvo {
class Camera;
}

namespace tolvo::rescue {

class GiraffeRescue : public Component, public PointerHandler, public DragHandler {
public:
    static constexpr float kRestView = 105;
    static constexpr float kHeldView = 85;
    static constexpr float kWonView = 60;

    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Pause(); }
    void OnPointerExit(const PointerEvent&) override { Pause(); }

    void OnComplete();
    float AnimatorSpeed() const { return animator->GetFloat("speed"); }
    void SetAnimatorSpeed(float speed) { animator->SetFloat("speed", speed); }
    void SetHaptic(bool state);

    Ref<Animator> animator;
    Ref<Camera> cam;

private:
    void Update() override;
    void Pause();
    void ZoomTo(float fieldOfView);

    float deltaValue = 0;
    bool allow = false;
    bool won = false;
    RoutineHandle pulse;
};

}  // namespace tolvo::rescue
