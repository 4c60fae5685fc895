/*
 * Update walks through the level by three flags: thrown after the tap, allowDraging once the hook
 * camera is hidden, and done when the floe arrives. Timers and a tween carry the cast in between.
 * The haptic loop is shared by the cast and the reeling, and goes through HapticLoop.
 */
#include "rescue/penguin/peguin_level.h"

#include "platform/animation/animator.h"
#include "platform/animation/virtual_camera.h"
#include "platform/input/input.h"
#include "platform/physics/navigation.h"
#include "platform/render/line_renderer.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"
#include "rescue/common/idle_pulse.h"

namespace tolvo::rescue {
namespace {

constexpr float kWindUp = 0.5f;
constexpr float kHookFlight = 1;
constexpr float kShakeAfter = 0.8f;
constexpr float kShakeTime = 0.5f;
constexpr float kShakeAmplitude = 3;
constexpr float kReelAfter = 2;
constexpr float kCoilTurn = -10;  // Degrees a frame.
constexpr float kArrivedWithin = 1;
constexpr float kPulsePeriod = 0.02f;

}  // namespace

void PeguinLevel::Update() {
    // The rope is redrawn before the early return, so it still joins rod and hook after the level
    // is done.
    lr->points = {ropeBase->Position(), hook->Position()};
    if (done) return;
    if (!thrown) {
        if (Input::Pressed()) ThrowRod();
    } else if (allowDraging) {
        Input::Held() ? Reel() : RestReel();
    }
}

void PeguinLevel::ThrowRod() {
    throwLineSound->Play();
    thrown = true;
    fishRod->SetTrigger("throw");
    After(kWindUp, &PeguinLevel::ThrowHook);
    // The buzzing lasts until hookReached, about 1.5 seconds: the wind-up and then the flight.
    HapticLoop(kPulsePeriod, true);
}

void PeguinLevel::ThrowHook() {
    hookCam->object->Show();
    // Freed from its parent, the hook is no longer carried along by the rod's movement.
    hook->SetParent({});
    tween::MoveTo(hook, hookTarget->Position(), kHookFlight)
        .Eased(Ease::OutQuad)
        .OnComplete(this, &PeguinLevel::hookReached);
    tween::RotateTo(hook, hookTarget->EulerAngles(), kHookFlight).Eased(Ease::OutQuad);
    // All times count from here: the shake starts at 0.8, the hook lands at 1, the shake ends at
    // 1.3 and reeling opens at 2.
    After(kShakeAfter, &PeguinLevel::ShakeHookCam);
    After(kReelAfter, &PeguinLevel::DefaultCam);
}

void PeguinLevel::hookReached() {
    // As a child of the floe, the hook travels with it while it is reeled in.
    hook->SetParent(icePiece);
    HapticLoop(kPulsePeriod, false);
}

void PeguinLevel::ShakeHookCam() {
    hitParticles->Show();
    hookCam->shakeAmplitude = kShakeAmplitude;
    After(kShakeTime, [this] { hookCam->shakeAmplitude = 0; });
}

void PeguinLevel::DefaultCam() {
    hookCam->object->Hide();
    allowDraging = true;
}

void PeguinLevel::Reel() {
    // The exchange returns true only when the sound was muted, so the pulses start once per hold
    // instead of restarting in each frame.
    if (std::exchange(coilSound->mute, false)) HapticLoop(kPulsePeriod, true);
    icePiece->SetPosition(MoveTowards(icePiece->Position(), icePieceTaregt->Position(), Time::Delta() * speed));
    coil->RotateAround(coil->Position(), object->Right(), kCoilTurn);
    if (Distance(icePiece->Position(), icePieceTaregt->Position()) >= kArrivedWithin) return;
    // Update returns early once done is set, so the sound and pulses must be stopped here even if
    // the finger stays down.
    RestReel();
    penguinSound->mute = true;
    done = true;
    IcePieceReached();
}

void PeguinLevel::RestReel() {
    coilSound->mute = true;
    HapticLoop(kPulsePeriod, false);
}

void PeguinLevel::IcePieceReached() {
    penguin->SetBool("isRunning", true);
    const Ref<NavAgent> agent = penguin->object->Get<NavAgent>();
    // The agent has to be enabled before it is given a destination.
    agent->SetEnabled(true);
    agent->SetDestination(penguinTarget->Position());
    penguinCam->object->Show();
    TickTask();
}

void PeguinLevel::HapticLoop(float delay, bool play) {
    hapticDelay = delay;
    // Stopping the old loop first keeps two from pulsing at once.
    hapticLoop.Stop();
    if (play) hapticLoop = StartRoutine(PulseEvery(hapticDelay));
}

}  // namespace tolvo::rescue
