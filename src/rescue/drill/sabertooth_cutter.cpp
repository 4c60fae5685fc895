/*
 * Turns a press, a hold and a release into the drill's pose, descent and sound. `startCutting`
 * links the parts: `Update` needs it to lower the drill, `SwitchOn` sets it again once the turn is
 * done, and `CuttingCollisionDetection` clears it at the end of the bone. The tip finds the drill
 * through `instance`.
 */
#include "rescue/drill/sabertooth_cutter.h"

#include "platform/input/input.h"
#include "platform/time/time.h"
#include "shell/touches.h"

namespace tolvo::rescue {
namespace {

constexpr float kPoseTime = 0.3f;
constexpr float kLoweringSpeed = 0.02f;
constexpr Vec3 kUnusedAngles{-90, 0, 0};

}  // namespace

void SabertoothCutter::OnCreate() {
    // A later drill does not replace the first, so the tip keeps working on the same one.
    if (!instance) instance = this;
}

void SabertoothCutter::Start() {
    startPos = object->Position();
    startCutting = true;
    drillIdle->Play();
}

void SabertoothCutter::Update() {
    // A tap on the level's buttons is not a touch of the drill.
    if (!shell::TouchIsForTheGame()) return;
    if (Input::Pressed()) SwitchOn();
    if (Input::Released()) SwitchOff();
    if (!Input::Held()) return;
    // World space keeps the path vertical however the working pose tilts the drill. At 0.02 units
    // a second, a hold of three seconds lowers it by 0.06.
    if (startCutting) object->Translate(-kUp * kLoweringSpeed * Time::Delta(), Space::World);
    ContinuesHaptic();
}

void SabertoothCutter::SwitchOn() {
    tween::MoveLocalTo(object, bladePosition->LocalPosition(), kPoseTime);
    tween::RotateTo(object, bladePosition->LocalEulerAngles(), kPoseTime)
        .OnComplete(this, &SabertoothCutter::StartCutting);
    anim->Play();
    onBoarding->Hide();
    drillIdle->Stop();
    drillRunning->Play();
    Vibrate(HapticTypes::MediumImpact);
}

void SabertoothCutter::SwitchOff() {
    anim->Pause();
    // Once the bone is through, the tip has already stopped both loops and played the closing
    // sound, and the idle loop must not start over it.
    if (startCutting) {
        drillRunning->Stop();
        drillIdle->Play();
    }
    Vibrate(HapticTypes::MediumImpact);
    if (object->Position() == startPos) tween::RotateTo(object, kUnusedAngles, kPoseTime);
}

Routine SabertoothCutter::RotateIn() {
    while (!Approximately(object->EulerAngles(), kZero)) {
        object->SetEulerAngles(Lerp(object->EulerAngles(), kZero, Time::Delta()));
        co_await NextFrame();
    }
    object->SetRotation(kNoRotation);
}

Routine SabertoothCutter::RotateOut() {
    co_await NextFrame();
}

}  // namespace tolvo::rescue
