/*
 * Runs a net shot at moving targets, with a scope camera of its own and its own timing for
 * lowering and rearming. OnEnable plays the opening zoom, which ends by enabling gunCamera. When a
 * net will decide the level, a static event tells the runners, and 1.5 s later the routine either
 * hands over to TranqSniper or fails the level.
 */
#include "capture/net/trap_shooter_lion_zebra.h"

#include "capture/staging.h"
#include "platform/input/drag_camera.h"
#include "platform/render/camera.h"
#include "shell/level_manager.h"

namespace tolvo::capture {
namespace {

constexpr float kOpeningView = 35;
constexpr float kZoomOutTime = 0.5f;
// A net that will land on a runner is thrown harder, and ahead of it.
constexpr float kDecisiveImpulse = 100;
constexpr Vec3 kLead{1.5f, 0, 0};
constexpr float kRecoilTime = 0.3f;
constexpr float kRearmTime = 1.6f;
constexpr float kVerdictDelay = 1.5f;

}  // namespace

TrapShooterLionZebra::TrapShooterLionZebra()
    : TrapShooter({.cutSceneTime = 3, .winTag = "Animal", .failTag = "Zebra", .netImpulse = 45}) {}

void TrapShooterLionZebra::OnEnable() {
    StartRoutine(ChangeCameraFov(kZoomOutTime));
}

// The opening takes about 2.6 s at a duration of 0.5 s (0.1 + 2 + 0.5), a little less than the 3 s
// cut-scene time.
Routine TrapShooterLionZebra::ChangeCameraFov(float duration) {
    Routine intro = LookThenZoomOut(mainCameraObj->Get<Camera>(), kOpeningView, duration);
    co_await intro;
    gunCamera->SetEnabled(true);
    OfferParkButton();
}

Routine TrapShooterLionZebra::EnableSnipping() {
    zoomCamera->Show();
    co_await NextFrame();
    ShowScope();
}

Vec3 TrapShooterLionZebra::ImpulseTowards(Vec3 from, Vec3 point, bool decisive) const {
    // The lead is added before normalising, so it bends the direction and leaves the strength at
    // 100. From the origin to (0, 0, 10), the aim is (1.5, 0, 10) and the impulse about (14.8, 0,
    // 98.9).
    return decisive ? Normalized(point + kLead - from) * kDecisiveImpulse
                    : TrapShooter::ImpulseTowards(from, point, false);
}

Routine TrapShooterLionZebra::DisableSnipping() {
    SetRecoiling(zoomCamera, true);
    co_await Seconds(kRecoilTime);
    zoomCamera->Hide();
    co_await Seconds(kOverlayTime);
    snippingPanelObj->Hide();
    co_await Seconds(kRearmTime);
    // Reached 2.0 s into this routine, while LoadLevel sets levelCompleteFlag after 1.5 s. If that
    // order is upset by changing either delay, the net gun can reappear after a win.
    if (!levelCompleteFlag) gunTrans->Show();
    WidenView();
    zoomFlag = false;
}

void TrapShooterLionZebra::LevelComplete() {
    stopForwardMovement();
    DropScope();
    StartRoutine(LoadLevel());
}

Routine TrapShooterLionZebra::LoadLevel() {
    shell::LevelManager::instance->OnTaskComplete();
    co_await Seconds(kVerdictDelay);
    resumeForwardMovement();
    levelCompleteFlag = true;
    TranqSniper->Show();
    dragCamera->SetEnabled(true);
}

Ref<Object> TrapShooterLionZebra::NetWrongAnimal(const Ref<Object>& net, const RayHit&) {
    net->LookAt(zebraTrans->Position());
    LevelFailed();
    return zebraTrans;
}

void TrapShooterLionZebra::LevelFailed() {
    stopForwardMovementZebra();
    StartRoutine(LevelFail());
}

Routine TrapShooterLionZebra::LevelFail() {
    co_await Seconds(kVerdictDelay);
    levelFailFlag = true;
    shell::LevelManager::instance->LevelFailed();
}

}  // namespace tolvo::capture
