/*
 * Flies the bullet to a hit that was found beforehand. `InitializeBullet` must run first, since it
 * supplies the point that `Update` measures against. `Strike` then happens once, and a delayed
 * routine raises the release event and hands the view back to the main camera.
 */
#include "capture/bullet/bullet_controller.h"

#include "capture/staging.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

constexpr float kStunDelay = 1;
constexpr float kImpactTime = 0.3f;
constexpr float kEndZoomTime = 0.1f;

}  // namespace

void BulletController::InitializeBullet(const RayHit& target) {
    bulletCamera->SetEnabled(true);
    hit = target;
    object->LookAt(hit.point);
    stopForwardMovement();
}

void BulletController::Update() {
    if (hasHit) return;
    bulletTransform->Rotate({0, 0, rotationSpeed * Time::Delta()});
    object->Translate(kForward * forwardSpeed);
    const float ahead = hit.point.z - object->Position().z;
    // The exchange lets the camera be detached only once; from then on it no longer moves with the
    // bullet.
    if (ahead <= camDistance && !std::exchange(camDetached, true)) bulletCamera->object->SetParent({});
    if (ahead <= 0) Strike();
}

void BulletController::Strike() {
    hasHit = true;
    shell::SoundManager::instance->BodyHit();
    // The last step can overshoot: at 3 units a frame, a bullet at z 49 lands on 52 for a target
    // at 50. It is put back on the surface before it is parented to what it hit.
    object->SetPosition(hit.point);
    object->SetRotation(LookRotation(-hit.normal));
    object->SetParent(hit.collider->object);
    After(kStunDelay, &BulletController::TurnOnStunParticle);
    StartRoutine(EndBulletSequence());
    Jolt(bulletCamera->object);
}

Routine BulletController::EndBulletSequence() {
    co_await Seconds(kImpactTime);
    resumeForwardMovement();
    ZoomTo(mainCamera, endCamFOV, kEndZoomTime);
    gunCamera->SetEnabled(false);
    bulletCamera->Destroy();
    SetEnabled(false);
}

void BulletController::TurnOnStunParticle() {
    if (tigerStunParticles) tigerStunParticles->Show();
}

}  // namespace tolvo::capture
