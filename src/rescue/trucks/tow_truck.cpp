/*
 * Drives a truck by holding the screen, once `StartGame` has set `canMove`. A held frame advances
 * the truck, calls the subclass's `Haul` and eases the body and the engine's pitch up; from the
 * release on, idle frames ease both back and call `Rest`. Reaching the finish clears `canMove`,
 * which ends both, and calls the subclass's `Finish`.
 */
#include "rescue/trucks/tow_truck.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "shell/level_leadger.h"

namespace tolvo::rescue {
namespace {

constexpr float kEndingDelay = 1;

}  // namespace

void TowTruck::StartGame() {
    canMove = true;
    if (shell::LevelLeadger::SFXState()) EngineAudio()->Play();
    smoke->Show();
}

void TowTruck::Update() {
    if (!canMove) return;
    if (Input::Held()) Move();
    if (Input::Released()) tap = false;
    // `Move` has just set this in a held frame, so the idle easing cannot work against the driving
    // one.
    if (tap) return;
    EaseTowards(innerBodyIdleRotation, minPitch);
    Rest();
}

void TowTruck::Move() {
    tap = true;
    Advance(object, target);
    Haul();
    EaseTowards(suspensionTarget, maxPitch);
    for (const Ref<Object>& wheel : wheels) wheel->Rotate(kRight * static_cast<float>(speed));
}

void TowTruck::Advance(Ref<Object> mover, Ref<Object> goal) const {
    mover->SetPosition(MoveTowards(mover->Position(), goal->Position(), Time::Delta() * speed));
}

void TowTruck::EaseTowards(Ref<Object> bodyPose, float pitch) {
    // A share of the remaining gap, not a fixed step: speed 3 at 60 frames a second closes 5% of
    // it each frame.
    const float share = Time::Delta() * speed;
    innerBody->SetRotation(Slerp(innerBody->Rotation(), bodyPose->Rotation(), share));
    if (shell::LevelLeadger::SFXState()) EngineAudio()->pitch = Lerp(EngineAudio()->pitch, pitch, share);
}

void TowTruck::OnTriggerEnter(Ref<Collider> other) {
    // `finished` keeps a second touch from running the ending again.
    if (other->object->tag != "Finish" || finished) return;
    finished = true;
    canMove = false;
    Log("level up");
    Finish();
}

Routine TowTruck::LC(Ref<Object> ending) {
    TickTask();
    co_await Seconds(kEndingDelay);
    ending->Show();
}

}  // namespace tolvo::rescue
