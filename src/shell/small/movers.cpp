/*
 * Turns and moves objects frame by frame. The wheel and the dragged object scale their step by the
 * frame time, while MotionImp takes its animator's value as the whole step. The cutscene's routine
 * only switches a flag, and Update aims the camera while it is set.
 */
#include "shell/small/movers.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace tolvo::shell {
namespace {

constexpr float kCutsceneTime = 4;

}  // namespace

void CutsceneController::Start() {
    StartRoutine(Watch());
}

Routine CutsceneController::Watch() {
    co_await NextFrame();
    scene1 = true;
    co_await Seconds(kCutsceneTime);
    scene1 = false;
}

void CutsceneController::Update() {
    if (scene1) _cam->object->LookAt(bearLookat->Position());
}

void WheelScript::Start() {
    rotate = true;
    rotationSpeed = 0;
}

void WheelScript::Update() {
    // Clearing the target, not the speed, lets the wheel ease to a stop. A speed given while
    // `rotate` is off is lost and must be given again.
    if (!rotate) rotationSpeed = 0;
    speed = Lerp(speed, rotationSpeed, Time::Delta() * lerpSpeed);
    object->Rotate(kRight * (speed * Time::Delta() * rotationSpeedX));
}

void MotionImp::Update() {
    object->Translate(kForward * object->Get<Animator>()->GetFloat("Speed"));
}

void RotationControllerMud::DragMe() {
    object->Rotate(kForward * (-Input::MouseAxes().x * Rotspeed * Time::Delta()));
}

}  // namespace tolvo::shell
