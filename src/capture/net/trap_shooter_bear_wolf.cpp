/*
 * Supplies the tags, timings and endings for a net shot in which "Finish" wins and "Animal" loses.
 * A win drops the scope, triggers both wolves and then starts BearWolfController in the same
 * scene; a loss plays the bear's death and reports failure. Each ending sets its flag first and
 * leaves the delayed steps to a routine.
 */
#include "capture/net/trap_shooter_bear_wolf.h"

#include "capture/dart/bear_wolf_controller.h"
#include "capture/staging.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "shell/level_manager.h"

namespace tolvo::capture {
namespace {

constexpr float kNetFlightTime = 0.5f;
constexpr float kUntilDarts = 1.5f;
constexpr float kUntilFailure = 1.2f;

}  // namespace

TrapShooterBearWolf::TrapShooterBearWolf()
    : TrapShooter({.cutSceneTime = 4, .winTag = "Finish", .failTag = "Animal", .netImpulse = 45}) {}

void TrapShooterBearWolf::OnCutSceneOver() {
    OfferParkButton();
}

void TrapShooterBearWolf::OnScopeUp() {
    if (wolfObj) mainCameraObj->LookAt(wolfObj->Position());
}

void TrapShooterBearWolf::LevelComplete() {
    levelCompleteFlag = true;
    DropScope();
    WidenView();
    StartRoutine(LoadLevel());
}

// The wolves react at 0.5 s, when the net should have arrived, and the dart half starts at 2.0 s.
Routine TrapShooterBearWolf::LoadLevel() {
    co_await Seconds(kNetFlightTime);
    wolf1Anim->SetTrigger("trapped");
    wolf2Anim->SetTrigger("trapped");
    co_await Seconds(kUntilDarts);
    // Set before the start call, so that the flag already holds when the controller starts.
    BearWolfController::instance->startTranquilizer = true;
    BearWolfController::instance->StartBearWolfController();
    shell::LevelManager::instance->OnTaskComplete();
}

// The net turns to the collider that was hit, but what it will wrap is the bear's animated object,
// whichever part was struck.
Ref<Object> TrapShooterBearWolf::NetWrongAnimal(const Ref<Object>& net, const RayHit& hit) {
    net->LookAt(hit.collider->object->Position());
    StartRoutine(LevelFail());
    return bearAnim->object;
}

Routine TrapShooterBearWolf::LevelFail() {
    levelFailFlag = true;
    co_await Seconds(kNetFlightTime);
    bearAnim->SetBool("Caught", false);
    bearAnim->SetTrigger("Death");
    DropScope();
    co_await Seconds(kUntilFailure);
    shell::LevelManager::instance->LevelFailed();
}

}  // namespace tolvo::capture
