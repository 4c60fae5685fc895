/*
 * Fires darts while the game is in Aim_Idle and turns the gun towards the crosshair. The release
 * that fires moves the game to Shot_Fired, which shuts Update out until aiming resumes. A miss
 * brings that about, and so does a hit on the chaser that does not yet win.
 */
#include "capture/helicopter/gun.h"

#include "capture/helicopter/bullet.h"
#include "capture/helicopter/crosshair.h"
#include "capture/staging.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "shell/sound_manager.h"

namespace tolvo::HeliShooting {
namespace {

constexpr float kAimingView = 35;

}  // namespace

void Gun::Update() {
    if (!GameManager::IsIn(GameState::Aim_Idle) || !capture::TouchIsForTheGun()) return;
    if (Input::Held()) Camera::Main()->fieldOfView = kAimingView;
    if (Input::Released()) Fire();
}

void Gun::Fire() {
    const Node bullet = Instantiate(bulletPrefab, bulletSpawnPoint->Position(), gunAestheticObject->Rotation());
    // The dart is aimed before the state changes, so listeners find it already under way.
    bullet->Get<Bullet>()->Spawn(Crosshair::Instance->hitPosition);
    GameManager::Instance->UpdateState(GameState::Shot_Fired);
    shell::SoundManager::instance->Shoot();
}

void Gun::OnGameStateChanged(GameState state) {
    // The zoom lasts while the dart flies and ends when aiming resumes.
    Camera::Main()->fieldOfView = state == GameState::Aim_Idle ? kIdleView : kAimingView;
}

void Gun::CheckGunAestheticObject() {
    gunAestheticObject->SetActive(GameManager::IsIn(GameState::Aim_Idle));
}

void LookAtMouse::FixedUpdate() {
    if (!GameManager::IsIn(GameState::Aim_Idle)) return;
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(crosshair->Position()));
    if (hit) gun->LookAt(hit->point);
}

}  // namespace tolvo::HeliShooting
