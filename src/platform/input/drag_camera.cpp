/*
 * Turns finger travel into `coasting`, in pixels a frame, which `Apply` scales and adds to the
 * object's current pose. While a finger is down it is replaced every frame, so holding still
 * before letting go leaves no glide.
 */
#include "platform/input/drag_camera.h"

#include "platform/input/input.h"
#include "platform/time/time.h"

namespace tolvo {
namespace {

constexpr float kRestingSpeed = 0.05f;  // Pixels a frame.

// A value that code has put beyond the limits may come back in, but never jumps there.
float Within(DragCamera::Limits limits, float from, float step) {
    // With limits 0..10 and a value of 15, a step of -2 gives 13 and a step of 2 stays at 15.
    return Clamp(from + step, std::min(limits.min, from), std::max(limits.max, from));
}

}  // namespace

void DragCamera::OnEnable() {
    coasting = {};
}

void DragCamera::Update() {
    if (Time::Delta() == 0) return;
    if (Input::Held()) {
        const bool onInterface = Input::Fingers().front().startedOverUi && mode == Mode::Pan;
        coasting = onInterface ? Vec2{} : Input::Delta();
    } else {
        // About 5% of the speed (e^-3) is left after `glide` seconds.
        coasting *= glide > 0 ? std::exp(-3 * Time::Delta() / glide) : 0.f;
    }
    if (Length(coasting) > kRestingSpeed) Apply(coasting * speed);
}

void DragCamera::Apply(Vec2 travel) {
    if (mode == Mode::Turn) {
        const Vec3 angles = object->LocalEulerAngles();
        // Angles near 360 must be made signed before they meet the limits: 350 becomes -10.
        object->SetLocalEulerAngles({Within(yLimits, DeltaAngle(0, angles.x), -travel.y),
                                     Within(xLimits, DeltaAngle(0, angles.y), travel.x), angles.z});
        return;
    }
    const Vec3 position = object->Position();
    // These are coordinates only if `panX` and `panY` are perpendicular unit vectors. Any height
    // off their plane is kept.
    const Vec2 from{glm::dot(position, panX), glm::dot(position, panY)};
    object->SetPosition(position + panX * (Within(xLimits, from.x, -travel.x) - from.x) +
                        panY * (Within(yLimits, from.y, -travel.y) - from.y));
}

}  // namespace tolvo
