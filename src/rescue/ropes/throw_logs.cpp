/*
 * Holds the log still until a permitted press, then sends it off by tween or by physics, withdraws
 * the permission and tells the listeners.
 */
#include "rescue/ropes/throw_logs.h"

#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"

namespace tolvo::rescue {
namespace {

constexpr float kFlightTime = 1;
constexpr float kLowestToss = 1;
constexpr float kHighestToss = 3;

}  // namespace

void ThrowLogs::Allow(bool state) {
    allow = state;
    object->Get<Outline>()->SetEnabled(state);
}

void ThrowLogs::Start() {
    // A tweened log does not look up its body, so `tween` must not be cleared after the start:
    // `Push` would find `rb` unset.
    if (tween) return;
    rb = object->Get<Body>();
    rb->positionLocks = rb->rotationLocks = {true, true, true};
}

void ThrowLogs::OnPointerDown(const PointerEvent&) {
    if (!allow) return;
    shell::HapticFeedback::Generate(shell::UIFeedbackType::ImpactHeavy);
    PlaySound(&SoundManager::RopeCut);
    tween ? Toss() : Push();
    // Comes before the events, so that a listener which allows the log again is not overruled.
    Allow(false);
    onThrowEvents();
    TickTask();
    PlaySound(&SoundManager::LogThrow);
}

void ThrowLogs::Toss() {
    const Vec3 top = object->Position() + kUp * Random().Range(kLowestToss, kHighestToss);
    tween::MoveTo(object, target->Position(), kFlightTime, tween::Axes::XZ).Eased(Ease::OutQuad);
    // Up for half the flight and down for the other half, so the log ends at its own starting
    // height, not the target's.
    tween::MoveTo(object, top, kFlightTime / 2, tween::Axes::Y).PingPong(2);
    tween::RotateTo(object, target->EulerAngles(), kFlightTime).Eased(Ease::OutQuad);
}

void ThrowLogs::Push() {
    rb->useGravity = true;
    rb->positionLocks = rb->rotationLocks = {};
    rb->AddForce(forceDirection, forceMode);
    object->Get<Collider>()->SetEnabled(false);
}

}  // namespace tolvo::rescue
