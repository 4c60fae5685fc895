/*
 * Flies a dart to its target and settles how the flight ends. Miss and Freeze both clear canMove,
 * and Miss does nothing once it is clear, so the ground, the dart and the landing timer can all
 * report a miss and only one counts. Freeze stops the dart but does not destroy it.
 */
#include "capture/helicopter/bullet.h"

#include "capture/helicopter/game_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "shell/sound_manager.h"

namespace tolvo::HeliShooting {
namespace {

constexpr float kSpeed = 30;
constexpr Vec3 kSpin{0, 0, -360};
constexpr float kSpinTime = 1.5f;
constexpr Vec3 kCameraAfterHit{-5, 15, -10};
// Long enough for the physics to report what it has landed on.
constexpr float kLandingTime = 0.1f;

}  // namespace

void Bullet::Spawn(Vec3 target) {
    targetPosition = target;
    canMove = true;
}

void Bullet::Start() {
    tween::Spin(rotatingTransform, kSpin, kSpinTime).Looped();
}

void Bullet::Update() {
    if (!canMove) return;
    // At 30 units a second, a frame of 0.02 seconds covers 0.6. MoveTowards stops on the target
    // and does not pass it.
    object->SetPosition(MoveTowards(object->Position(), targetPosition, kSpeed * Time::Delta()));
    // The exchange starts the timer once, though the dart may rest on the target for several
    // frames.
    if (Approximately(object->Position(), targetPosition) && !std::exchange(arrived, true)) {
        After(kLandingTime, &Bullet::Miss);
    }
}

void Bullet::OnCollisionEnter(const Collision& collision) {
    if (collision.object->tag != "ground") return;
    Log("The bullet hit the ground");
    Miss();
}

void Bullet::Miss() {
    if (!std::exchange(canMove, false)) return;
    object->Hide();
    object->Destroy();
    GameManager::Instance->UpdateState(GameState::Shot_Missed);
}

void Bullet::Freeze() {
    tween::Cancel(rotatingTransform);
    object->Get<Body>()->isKinematic = true;
    canMove = false;
    cameraTransform->SetLocalPosition(kCameraAfterHit);
}

void Bullet::OnDisable() {
    if (shell::SoundManager::instance) shell::SoundManager::instance->Reload();
}

void Ground::OnCollisionEnter(const Collision& collision) {
    if (collision.object->tag != "bullet") return;
    Log("The ground was hit");
    collision.object->Get<Bullet>()->Miss();
}

}  // namespace tolvo::HeliShooting
