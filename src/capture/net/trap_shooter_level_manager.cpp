/*
 * Runs the endings of a net level and switches night vision with the scope: OnScopeUp turns the
 * effect on and OnShot turns it off. A win sends rabbitAnim running and, a second later,
 * celebrates and enables levelThree. A loss drops the scope and reports failure after its own
 * delay.
 */
#include "capture/net/trap_shooter_level_manager.h"

#include "capture/staging.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "shell/level_manager.h"
#include "shell/level_three.h"
#include "shell/small/display.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

constexpr float kWinDelay = 1;
constexpr float kFailDelay = 1.2f;

}  // namespace

TrapShooterLevelManager::TrapShooterLevelManager()
    : TrapShooter({.cutSceneTime = 5, .winTag = "Animal", .failTag = "Extra", .netImpulse = 25}) {}

void TrapShooterLevelManager::OnCutSceneOver() {
    onBoardingObj->Show();
    OfferParkButton();
}

void TrapShooterLevelManager::OnScopeUp() {
    nightVision2->SetEnabled(true);
}

void TrapShooterLevelManager::OnShot() {
    nightVision2->SetEnabled(false);
}

void TrapShooterLevelManager::LevelComplete() {
    levelCompleteFlag = true;
    DropScope();
    rabbitAnim->SetTrigger("run");
    WidenView();
    StartRoutine(LoadLevel());
}

Routine TrapShooterLevelManager::LoadLevel() {
    co_await Seconds(kWinDelay);
    confeteeObj->Show();
    shell::SoundManager::instance->Confetee();
    shell::LevelManager::instance->OnTaskComplete();
    levelThree->SetEnabled(true);
}

// The collider may sit on just a part of the animal, so the search goes up to the object with the
// Animator, and the net wraps that. Whatever is tagged "Extra" must therefore have an Animator to
// be found that way.
Ref<Object> TrapShooterLevelManager::NetWrongAnimal(const Ref<Object>&, const RayHit& hit) {
    StartRoutine(LevelFail());
    if (animObj) animObj->Show();
    return hit.collider->object->GetInParents<Animator>()->object;
}

Routine TrapShooterLevelManager::LevelFail() {
    levelFailFlag = true;
    DropScope();
    // The "die" trigger waits 1.2 s, and the failure report follows it at once.
    co_await Seconds(kFailDelay);
    rabbitAnim->SetTrigger("die");
    shell::LevelManager::instance->LevelFailed();
}

void TrapShooterLevelManager::Restart() {
    shell::LevelManager::instance->Begining();
}

}  // namespace tolvo::capture
