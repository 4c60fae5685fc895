/*
 * Works in two stages. OnEnable plays the opening and ends at the onboarding panel;
 * StartBearWolfController later aims at the bear and gives control a frame after Prepare. From
 * then on the overrides steer the shared sniper, and input stays closed until startTranquilizer is
 * set.
 */
#include "capture/dart/bear_wolf_controller.h"

#include "capture/staging.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/services/log.h"

namespace tolvo::capture {
namespace {

constexpr float kOpeningView = 45;

}  // namespace

void BearWolfController::OnEnable() {
    Lighting::Current().shadowDistance = kShadowDistance;
    instance = this;
    StartRoutine(ChangeCameraFov1(kZoomOutTime));
}

Routine BearWolfController::ChangeCameraFov1(float duration) {
    co_await Seconds(duration);
    SetTrap(LevelMode::trap);
    // Leaves the trap a second before the camera starts its look.
    co_await Seconds(kTrapTime);
    Routine intro = LookThenZoomOut(MainCamera->Get<Camera>(), kOpeningView, duration, [this] {
        LogError("dsad");
        OnBoardingPannel->Show();
    });
    co_await intro;
}

void BearWolfController::StartBearWolfController() {
    instance = this;
    MainCamera->LookAt(bearPoint->Position());
    Prepare();
    StartRoutine(ChangeCameraFov());
}

Routine BearWolfController::ChangeCameraFov() {
    co_await NextFrame();
    GiveControl();
    Snipper->Show();
}

void BearWolfController::OnScopeUp() {
    Snipper->SetPosition(SnipperInitialPosition);
    LineUp(ZoomedCamera);
    // Without a bear point the scope still comes up, lined up but not turned to the bear.
    if (!bearPoint) return;
    MainCamera->LookAt(bearPoint->Position());
    ZoomedCamera->LookAt(bearPoint->Position());
}

void BearWolfController::OnScopeDown() {
    MainCamera->Show();
    SnipperPannel->Hide();
}

void BearWolfController::OnReloaded() {
    // After the last dart the scope stays down even if the touch is held.
    if (HasDarts()) RaiseAgainIfHeld();
}

}  // namespace tolvo::capture
