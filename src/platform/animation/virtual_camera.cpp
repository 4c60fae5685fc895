/*
 * Steers the real camera from a set of virtual ones. Each `LateUpdate` of the brain moves all
 * enabled virtual cameras on, picks one, and copies its shot to the real camera. After a change of
 * pick it blends for a while from the shot held at the switch to the new camera's current one.
 */
#include "platform/animation/virtual_camera.h"

#include <glm/gtc/noise.hpp>

#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/time/time.h"

namespace tolvo {
namespace {

constexpr float kSwaysPerSecond = 2;
constexpr float kSwayDegrees = 2;

Vec3 Sway(float phase) {
    const auto lane = [&](float row) { return glm::perlin(Vec2(phase, row)); };
    return Vec3(lane(0.37f), lane(11.61f), lane(23.43f)) * kSwayDegrees;
}

}  // namespace

void VirtualCamera::OnEnable() {
    Roster<VirtualCamera>::Join(this);
    placed = false;
}

void VirtualCamera::OnDisable() {
    Roster<VirtualCamera>::Leave(this);
}

void VirtualCamera::Track() {
    // The first call after enabling jumps to the goal; only later ones ease towards it.
    const bool lags = std::exchange(placed, true) && damping > 0;
    if (follow) {
        const Vec3 goal = follow->Position() + followOffset;
        if (!lags) {
            object->SetPosition(goal);
        } else if (Time::Delta() > 0) {
            object->SetPosition(SmoothDamp(object->Position(), goal, velocity, damping, Time::Delta()));
        }
    }
    if (lookAt) object->LookAt(lookAt->Position() + lookOffset);
    shakePhase += Time::Delta() * shakeFrequency * kSwaysPerSecond;
}

VirtualCamera::Shot VirtualCamera::CurrentShot() const {
    Shot shot{object->Position(), object->Rotation(), fieldOfView};
    // The sway goes into the copy, not the object, so it doesn't build up from frame to frame.
    if (shakeAmplitude != 0) shot.rotation *= Euler(Sway(shakePhase) * shakeAmplitude);
    return shot;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : Roster<VirtualCamera>::Members()) {
        candidate->Track();
        if (!best || candidate->priority >= best->priority) best = candidate;
    }
    if (best != current.Get()) SwitchTo(best);
    hasRun = true;
    if (!best) return;

    blendLeft = MoveTowards(blendLeft, 0, Time::Delta());
    const VirtualCamera::Shot to = best->CurrentShot();
    if (!IsBlending()) return Take(to);
    // The edges are reversed because `blendLeft` counts down: with a `blendTime` of 2, 2 left
    // gives 0, 1 left gives 0.5 and 0 left gives 1.
    const float t = SmoothStep(blendTime, 0, blendLeft);
    Take({Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)});
}

void CameraBrain::SwitchTo(Ref<VirtualCamera> next) {
    current = next;
    // Taken from what the real camera shows now, so a switch in the middle of a glide goes on
    // without a jump.
    from = {object->Position(), object->Rotation(), object->Get<Camera>()->fieldOfView};
    blendLeft = hasRun && next ? blendTime : 0;
}

void CameraBrain::Take(const VirtualCamera::Shot& shot) {
    object->SetPosition(shot.position);
    object->SetRotation(shot.rotation);
    object->Get<Camera>()->fieldOfView = shot.fieldOfView;
}

}  // namespace tolvo
