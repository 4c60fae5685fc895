/*
 * Leads a dart level from its scenery to the player's first shot. OnEnable publishes the instance
 * and prepares the sniper, then a routine sets up the level, plays the intro and only then gives
 * control. The overrides adapt the shared sniper to this scene's cameras and to the tower, where
 * the view and the dart's starting place differ. Raising the scope switches the main camera off,
 * and DisableZoomCamera switches it on again.
 */
#include "capture/dart/game_controller.h"

#include "capture/staging.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/services/log.h"
#include "shell/elevator_controller.h"
#include "shell/level_leadger.h"
#include "shell/small/display.h"

namespace tolvo::capture {
namespace {

constexpr float kSceneryTime = 0.1f;
constexpr float kTowerScopeView = 30;

}  // namespace

void GameController::OnEnable() {
    Lighting::Current().shadowDistance = kShadowDistance;
    instance = this;
    Prepare();
    StartRoutine(ChangeCameraFov(kZoomOutTime));
}

float GameController::SetUpLevel() {
    using Ledger = shell::LevelLeadger;
    if (Ledger::TigerL1()) tigerL1AdditionalElements->Show();
    if (Ledger::TigerL12()) tigerL155AdditionalElements->Show();
    if (Ledger::ElephantNailSnow()) elephantAdditionalElements->Show();
    if (Ledger::RabbitMitesLevel()) rabbitAddEle->Show();
    if (Ledger::PandaLevel()) pandaAddEle->Show();

    const bool ropeRing =
        Ledger::TigerLevel() || Ledger::TigerL1() || Ledger::TigerL12() || Ledger::BearRingTrapLevel();
    // Rope goes before trap if a level answers to both. Trap levels settle for 1 second, the
    // rabbit and panda levels for 0.1, and the others not at all.
    if (ropeRing || Ledger::BearLevel()) {
        SetTrap(ropeRing ? LevelMode::rope : LevelMode::trap);
        return kTrapTime;
    }
    return Ledger::RabbitMitesLevel() || Ledger::PandaLevel() ? kSceneryTime : 0;
}

Routine GameController::ChangeCameraFov(float duration) {
    const float settling = SetUpLevel();
    // Zero skips the wait entirely, so the intro starts without losing a frame.
    if (settling > 0) co_await Seconds(settling);
    Routine intro = LookThenZoomOut(MainCamera->Get<Camera>(), kCloseUpView, duration, [] { Log("dsad"); });
    co_await intro;
    GiveControl();
    Snipper->Show();
}

void GameController::Update() {
    DartSniper::Update();
    if (lookAtFlag && lookobjpos) MainCamera->LookAt(lookobjpos->Position());
}

void GameController::EnableSnipping() {
    // Further calls do nothing until OnReloaded clears the flag, so one raise cannot start on top
    // of another.
    if (!std::exchange(zoomFlag, true)) DartSniper::EnableSnipping();
}

void GameController::OnScopeUp() {
    Snipper->SetPosition(SnipperInitialPosition);
    // From the tower the scope gets its own field of view and turns straight to the animal instead
    // of being lined up by LineUp.
    if (elevatorController->isElevator) {
        ZoomedCamera->Get<Camera>()->fieldOfView = kTowerScopeView;
        ZoomedCamera->LookAt(lookobjpos->Position());
    } else {
        LineUp(ZoomedCamera);
    }
    // Not every zoom camera need have the effect, so it is looked up and tested first.
    const auto nightVision = ZoomedCamera->Get<shell::NightVisionImageEffect>();
    if (nightVision && shell::LevelLeadger::ElephantLevel()) nightVision->SetEnabled(true);
    MainCamera->Get<Camera>()->SetEnabled(false);
}

void GameController::PlaceDart(const Ref<Object>& dart, float targetX) {
    // A target at x = 42 puts the dart at 42 - 40 = 2. OnHit works out the push afterwards, so the
    // dart still heads for the hit point. TigerL12 keeps the straight placing even with the
    // elevator.
    const bool slantwise = elevatorController->isElevator && !shell::LevelLeadger::TigerL12();
    DartSniper::PlaceDart(dart, slantwise ? targetX - kTowerDartOffset : targetX);
    if (slantwise) dart->SetLocalEulerAngles(kTowerDartAngles);
}

void GameController::DisableZoomCamera() {
    DartSniper::DisableZoomCamera();
    MainCamera->Get<Camera>()->SetEnabled(true);
}

}  // namespace tolvo::capture
