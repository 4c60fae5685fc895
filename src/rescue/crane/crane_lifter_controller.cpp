/*
 * Applies the stick to cable and hook first, then to the jib, and keeps the crane's sound in step
 * with movement. Three static flags join it to the other crane scripts: `DropPlease` asks for
 * release, `isComplete` ends control, and `isDodge` replaces swinging with an automatic lift.
 * Swinging returns once that lift has shortened the cable enough.
 */
#include "rescue/crane/crane_lifter_controller.h"

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "platform/ui/controls.h"
#include "rescue/crane/hook.h"
#include "rescue/crane/pick_animal.h"
#include "shell/level_manager.h"

namespace tolvo::rescue {
namespace {

constexpr Vec2 kLooseHookRange{-5.5f, 14.5f};
constexpr float kClearCable = 0.84f;
constexpr float kDodgeCableStep = 0.003f;  // Both a frame.
constexpr float kDodgeHookStep = 0.05f;

Vec3 Raised(Vec3 value, float step, Vec2 range) {
    return {value.x, Clamp(value.y + step, range.x, range.y), value.z};
}

}  // namespace

void CraneLifter_Controller::Start() {
    // Statics outlive a scene, and a finished level leaves the first two true; without the reset
    // the next level would ignore the stick.
    isComplete = PickAnimal::DropPlease = Dodge::isDodge = false;
    hookController = FindFirst<CraneLifter_Hook>();
}

void CraneLifter_Controller::Update() {
    isMoving = false;
    if (!isComplete) {
        MoveTrolley();
        RotateBody();
        Drop();
    }
    if (isMoving && !craneAudio->IsPlaying()) craneAudio->Play();
    if (!isMoving && craneAudio->IsPlaying()) craneAudio->Stop();
}

void CraneLifter_Controller::MoveTrolley() {
    const float lift = Time::Delta() * hookJoystick->Direction().y;
    if (lift * trolleySpeed != 0) isMoving = true;
    // The signs differ because a shorter cable means a higher hook, and each is clamped to its own
    // range.
    trolley->SetLocalScale(Raised(trolley->LocalScale(), -lift * trolleySpeed, kCableRange));
    hook->SetLocalPosition(Raised(hook->LocalPosition(), lift * kHoistSpeed, kHookRange));
}

void CraneLifter_Controller::RotateBody() {
    if (Dodge::isDodge) return PullClear();
    const float turn = hookJoystick->Direction().x;
    const float yaw = body->LocalEulerAngles().y - Time::Delta() * rotateSpeed * turn;
    body->SetLocalEulerAngles(kUp * ClampAngle(yaw, kYawRange.x, kYawRange.y));
    if (turn != 0) isMoving = true;
}

void CraneLifter_Controller::PullClear() {
    // From a full 1.31 the cable needs about 157 frames to reach 0.84 with the stick at rest; a
    // cable already that short ends the dodge at once.
    Dodge::isDodge = trolley->LocalScale().y > kClearCable;
    if (!Dodge::isDodge) return;
    trolley->SetLocalScale(trolley->LocalScale() - kUp * kDodgeCableStep);
    hook->SetLocalPosition(hook->LocalPosition() + kUp * kDodgeHookStep);
}

float CraneLifter_Controller::ClampAngle(float angle, float from, float to) {
    // With -105 to 3, a yaw of 5 becomes 3, while 250 becomes 255, which is -105 again.
    if (angle < 0) angle += 360;
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

void CraneLifter_Controller::Drop() {
    if (PickAnimal::DropPlease) hookController->Drop();
}

void CraneLifter_Controller::MoveHook() {
    const float step = Time::Delta() * hookSpeed * hookJoystick->Direction().y;
    hook->SetLocalPosition(Raised(hook->LocalPosition(), step, kLooseHookRange));
}

void CraneLifter_Controller::SafariBtn() {
    if (shell::LevelManager::instance) shell::LevelManager::instance->EnableSafariBtn();
}

void CraneLifter_Controller::Restart() {
    shell::LevelManager::instance->Begining();
}

void Dodge::OnTriggerEnter(Ref<Collider> other) {
    if (other->object->tag == "dodge") isDodge = true;
}

}  // namespace tolvo::rescue
