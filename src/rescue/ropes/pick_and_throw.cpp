/*
 * A press turns the body's gravity off and starts the carry, each frame then eases the object
 * towards the surface point under the finger, and the release turns gravity on again.
 */
#include "rescue/ropes/pick_and_throw.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace tolvo::rescue {
namespace {

constexpr float kReach = 100;

}  // namespace

void PickAndThrow::Start() {
    rb = object->Get<Body>();
}

void PickAndThrow::OnPointerDown(const PointerEvent&) {
    // Gravity tells whether the body is free to take: one that has it off already is not picked
    // up.
    if (rb && std::exchange(rb->useGravity, false)) underControl = true;
}

void PickAndThrow::Update() {
    if (!underControl) return;
    if (Input::Released() && !std::exchange(rb->useGravity, true)) underControl = false;
    if (const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::Position()), kReach, effctiveLayer)) {
        object->SetPosition(Lerp(object->Position(), hit->point + posOffset, Time::Delta() * moveSpeed));
    }
}

}  // namespace tolvo::rescue
