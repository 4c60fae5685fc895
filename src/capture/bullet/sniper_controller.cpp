/*
 * Plays the opening, gives the player control, and switches the two view cameras off while the
 * scope is up. On a hit it launches the bullet from the main camera's position; `InitializeBullet`
 * raises the event that brings control back to `DartHitTarget`.
 */
#include "capture/bullet/sniper_controller.h"

#include "capture/bullet/bullet_controller.h"
#include "capture/staging.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"

namespace tolvo::capture {

void SniperController::OnEnable() {
    Lighting::Current().shadowDistance = kShadowDistance;
    BulletController::stopForwardMovement.Add(this, &SniperController::DartHitTarget);
    SnipperInitialPosition = object->LocalPosition();
    Prepare();
    StartRoutine(ChangeCameraFov(kZoomOutTime));
}

void SniperController::OnDisable() {
    BulletController::stopForwardMovement.Remove(this);
}

Routine SniperController::Intro(float duration) {
    return LookThenZoomOut(mainCamera, kCloseUpView, duration);
}

Routine SniperController::ChangeCameraFov(float duration) {
    // `Intro` is virtual and is awaited, so control is given only after the opening of the derived
    // class has ended too.
    co_await Intro(duration);
    GiveControl();
    gunCamera->SetEnabled(true);
}

void SniperController::Update() {
    Sniper::Update();
    if (lookAtFlag) mainCamera->object->LookAt(lookobjpos->Position());
}

void SniperController::OnScopeUp() {
    object->SetLocalPosition(SnipperInitialPosition);
    PlaceScope();
    SetViewCameras(false);
}

void SniperController::OnHit(const RayHit& hit) {
    // The position must be set before `InitializeBullet`, which turns the bullet towards the hit
    // from where it stands.
    bulletController->object->SetPosition(mainCamera->object->Position());
    bulletController->object->Show();
    bulletController->InitializeBullet(hit);
}

void SniperController::SetViewCameras(bool on) {
    mainCamera->SetEnabled(on);
    gunCamera->SetEnabled(on);
}

}  // namespace tolvo::capture
