/*
 * Runs the syringe in two phases that `canInject` divides: first it eases into its pose, then it
 * injects while the screen is held. Both wait for `attachedFlag2`, which the wound area sets.
 * `Update` reads presses before it moves the tool, so the arrival has to check the finger itself.
 */
#include "rescue/tools/syring.h"

#include "platform/input/input.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "rescue/treatment/nail_trigger.h"

namespace tolvo::rescue {
namespace {

constexpr float kArrivalDistance = 0.005f;

}  // namespace

void Syring::Start() {
    woundAnim = woundTrans->Get<Animator>();
    aud = object->Get<AudioSource>();
}

void Syring::Update() {
    if (Input::Pressed()) {
        MouseDown();
    } else if (Input::Released()) {
        MouseUp();
    }
    if (nailTrigger->attachedFlag2 && !canInject) AnimateSyringe();
    if (pressedFlag) ContinuesHaptic();
}

void Syring::MouseDown() {
    if (!nailTrigger->attachedFlag2 || !canInject) return;
    SetInjecting(true);
    aud->Play();
}

void Syring::MouseUp() {
    if (!nailTrigger->attachedFlag2) return;
    SetInjecting(false);
    aud->Stop();
}

void Syring::SetInjecting(bool injecting) {
    animator->SetFloat("speed", injecting ? 1 : 0);
    woundAnim->SetFloat("speed", injecting ? 1 : 0);
    pressedFlag = injecting;
}

void Syring::AnimateSyringe() {
    const Vec3 place = finalPosSy->Position();
    const float step = Time::Delta() * lerpSpeed;
    object->SetPosition(Lerp(object->Position(), place, step));
    object->SetRotation(Slerp(object->Rotation(), finalPosSy->Rotation(), step));
    // Each step covers a share of the remaining gap, about 1/30 at speed 2 and 60 frames a second,
    // so the glide slows down without landing; within 0.005 it snaps.
    if (Distance(object->Position(), place) > kArrivalDistance) return;
    canInject = true;
    object->SetPosition(place);
    object->SetRotation(finalPosSy->Rotation());
    // A finger that is still down gives no new press. `canInject` must be true by now, or
    // `MouseDown` returns at once.
    if (Input::Held()) MouseDown();
}

void Syring::LevelClear() {
    LogError("Syring Level Complete");
    nailTrigger->LC();
    SetEnabled(false);
}

}  // namespace tolvo::rescue
