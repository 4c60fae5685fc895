/*
 * Drives the cycle of press, aim, fire and reload, and leaves the meaning of a hit to overrides.
 * Update starts a raise on a press; once ClickedAnimation has the scope up it sets drag, and from
 * then on a release casts the ray and starts FireAnimation. That routine locks input through
 * disablecontrols until the reload ends; firstLevelCompleted is a separate lock that it leaves
 * alone. Prepare locks the controls, and GiveControl opens them.
 */
#include "capture/sniper.h"

#include "capture/staging.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "platform/ui/graphics.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

// The shot's ray passes through a point 7 units left of the middle of the screen and 2 off it
// vertically.
constexpr Vec2 kSightPoint{kScreenWidth / 2 - 7, kScreenHeight / 2 - 2};
constexpr float kAssignmentDelay = 0.1f;
constexpr float kRaiseTime = 0.32f;
constexpr float kRecoilTime = 0.4f;
constexpr float kLowerTime = 0.15f;
constexpr float kBoltTime = 0.15f;
constexpr float kReloadTime = 1;
constexpr float kHintTime = 1.2f;

}  // namespace

void Sniper::Prepare() {
    disablecontrols = true;
    DisableZoomCamera();
    levelText->text = fmt::format("LEVEL {}", shell::LevelLeadger::InfiniteLevel() + 1);
    After(kAssignmentDelay, &Sniper::Assignment);
}

void Sniper::Assignment() {
    lookAtFlag = true;
}

void Sniper::GiveControl() {
    disablecontrols = false;
    OnBoardingPannel->Show();
    OfferParkButton();
}

bool Sniper::TakesInput() const {
    return TouchIsForTheGun();
}

void Sniper::Update() {
    if (disablecontrols || firstLevelCompleted || !TakesInput()) return;
    if (Input::Pressed()) {
        OnPress();
        EnableSnipping();
        OnBoardingPannel->Hide();
    }
    if (Input::Released() && drag) {
        drag = false;
        ++shotsFired;
        RaycastFromZoomedCameraAndFire();
        StartRoutine(FireAnimation());
    }
}

void Sniper::EnableSnipping() {
    shell::SoundManager::instance->Zoon();
    StartRoutine(ClickedAnimation());
}

Routine Sniper::ClickedAnimation() {
    // A release before the scope is up fires nothing, and the scope still rises. If the next press
    // finds shotsFired at 0 and its release fires within 0.32 s, the count is 1 when this raise
    // resumes, so it ends there and does not reopen the scope during the reload.
    const int shotsBefore = shotsFired;
    GunAnimator(RaisedRifle())->SetTrigger("aim");
    co_await Seconds(kRaiseTime);
    // A shot meanwhile, through a scope that was up already, calls this raise off.
    if (shotsFired != shotsBefore) co_return;
    OnScopeUp();
    ZoomedCamera->Show();
    SnipperPannel->Show();
    drag = true;
}

void Sniper::LineUp(const Ref<Object>& moved) const {
    moved->SetPosition({Vec2(lookobjpos->Position()), moved->Position().z});
}

void Sniper::RaycastFromZoomedCameraAndFire() {
    shell::SoundManager::instance->Shoot();
    const std::optional<RayHit> hit = Physics::Raycast(ZoomedCamera->Get<Camera>()->ScreenPointToRay(kSightPoint));
    if (!hit) return;
    Log("{}", hit->collider->object->name);
    if (hit->collider->object->tag == TargetTag()) OnHit(*hit);
}

Routine Sniper::FireAnimation() {
    // Input stays locked for 1.7 s (0.4 + 0.15 + 0.15 + 1). The lock is then lifted whatever OnHit
    // did, so a hit that ends play has to rely on firstLevelCompleted and not on disablecontrols.
    disablecontrols = true;
    OnFired();
    SetRecoiling(ZoomedCamera, true);
    co_await Seconds(kRecoilTime);
    DisableZoomCamera();
    OnScopeDown();
    co_await Seconds(kLowerTime);
    GunAnimator(Snipper)->SetTrigger("fire");
    handSniperAnim->SetTrigger("reload");
    co_await Seconds(kBoltTime);
    shell::SoundManager::instance->Reload();
    co_await Seconds(kReloadTime);
    disablecontrols = false;
    // Called after the unlocking, so an override can lock the controls again or call
    // RaiseAgainIfHeld.
    OnReloaded();
}

void Sniper::RaiseAgainIfHeld() {
    if (Input::Held() && !firstLevelCompleted) EnableSnipping();
}

void Sniper::DisableZoomCamera() {
    SetRecoiling(ZoomedCamera, false);
    ZoomedCamera->Hide();
}

Routine Sniper::DisableOnBoarding() {
    co_await Seconds(kHintTime);
    OnBoardingPannel->Hide();
}

// Icons are added and none removed, so the grid should hold no old darts. With 3, three icons
// appear, dartIndex returns to 0 and the label reads 3.
void Sniper::SetUIDarts(int number) {
    for (int i = 0; i < number; ++i) Instantiate(uiDarts, DartsGrid);
    dartIndex = 0;
    dartI = number;
    dartCounterTxt->text = std::to_string(number);
}

void Sniper::Restart() {
    shell::LevelManager::instance->Begining();
}

}  // namespace tolvo::capture
