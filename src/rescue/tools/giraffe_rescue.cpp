/*
 * Press and release switch the rescue on and off along with the camera's zoom and the haptic
 * pulse, while drag events set `deltaValue`, from which each held frame picks the animator's
 * speed. Once `won` is set, `Update` does nothing.
 */
#include "rescue/tools/giraffe_rescue.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"
#include "rescue/common/idle_pulse.h"

namespace tolvo::rescue {
namespace {

constexpr float kZoomTime = 0.5f;
constexpr float kLeastDrag = 3;  // Pixels an event.
constexpr float kFastDrag = 5;
constexpr float kHeldSpeed = 0.5f;
constexpr float kPulsePeriod = 0.25f;

}  // namespace

void GiraffeRescue::Update() {
    if (won) return;
    if (Input::Pressed()) {
        allow = true;
        SetHaptic(true);
        ZoomTo(kHeldView);
    }
    if (Input::Released()) {
        allow = false;
        Pause();
        ZoomTo(kRestView);
    }
    // A `deltaValue` of 0 or 4 plays at half speed, one of 5 or more at full speed.
    if (allow) SetAnimatorSpeed(deltaValue < kFastDrag ? kHeldSpeed : 1);
}

void GiraffeRescue::OnDrag(const PointerEvent& event) {
    // The value stands until the next drag event.
    if (allow) deltaValue = event.delta.y > kLeastDrag ? event.delta.y : 0;
}

void GiraffeRescue::Pause() {
    SetAnimatorSpeed(0);
    SetHaptic(false);
}

void GiraffeRescue::ZoomTo(float fieldOfView) {
    tween::To(cam, &Camera::fieldOfView, fieldOfView, kZoomTime);
}

void GiraffeRescue::SetHaptic(bool state) {
    if (!state) {
        pulse.Stop();
    } else if (!pulse.IsRunning()) {
        pulse = StartRoutine(PulseEvery(kPulsePeriod));
    }
}

void GiraffeRescue::OnComplete() {
    ZoomTo(kWonView);
    won = true;
    SetAnimatorSpeed(1);
    SetEnabled(false);
    object->Hide();
}

}  // namespace tolvo::rescue
