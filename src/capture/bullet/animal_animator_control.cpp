/*
 * Ties the animal's animator to the bullet's two static events: the first nearly freezes it, the
 * second restores its speed and starts `Tranquilize`. That routine then runs the whole ending on
 * timed waits, from the fall to the next scene.
 */
#include "capture/bullet/animal_animator_control.h"

#include "capture/bullet/bullet_controller.h"
#include "capture/staging.h"
#include "platform/animation/animator.h"
#include "shell/level_manager.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

// Each wait follows the one before.
constexpr float kUntilFall = 1;
constexpr float kUntilPreload = 3;
constexpr float kUntilFade = 1;
constexpr float kUntilTreatment = 0.4f;

}  // namespace

void AnimalAnimatorControl::OnCreate() {
    myAnim = object->Get<Animator>();
}

void AnimalAnimatorControl::OnEnable() {
    BulletController::stopForwardMovement.Add(this, &AnimalAnimatorControl::BulletStarted);
    BulletController::resumeForwardMovement.Add(this, &AnimalAnimatorControl::BulletHit);
}

// The events are static and can outlive this component, so its handlers must leave them whenever
// it is disabled.
void AnimalAnimatorControl::OnDisable() {
    BulletController::stopForwardMovement.Remove(this);
    BulletController::resumeForwardMovement.Remove(this);
}

void AnimalAnimatorControl::BulletStarted() {
    myAnim->speed = BulletController::kSlowMotion;
}

void AnimalAnimatorControl::BulletHit() {
    myAnim->speed = 1;
    stunParticle->Show();
    if (shell::LevelManager::instance) shell::LevelManager::instance->OnTaskComplete();
    StartRoutine(Tranquilize());
}

Routine AnimalAnimatorControl::Tranquilize() {
    co_await Seconds(kUntilFall);
    myAnim->SetTrigger("Hit");
    shell::SoundManager::instance->Roar();
    co_await Seconds(kUntilPreload);
    // Started alongside rather than awaited, so the fade keeps its timing while the scene loads.
    // Activation comes 1 + 3 + 1 + 0.4 = 5.4 seconds after the hit.
    StartRoutine(LoadScene());
    co_await Seconds(kUntilFade);
    fadePanel->Show();
    co_await Seconds(kUntilTreatment);
    asyncOperation.Activate();
}

Routine AnimalAnimatorControl::LoadScene() {
    return PreloadInto(&asyncOperation, TreatmentScene());
}

}  // namespace tolvo::capture
