/*
 * Runs the net gun from the cut scene through each shot and back. A press raises the gun, the
 * scope comes up after a short wait, and a release then casts a ray through the middle of the view
 * and sends a net to what it meets. zoomFlag shuts out new presses until the gun is back, and
 * canShhotFlag allows one shot for each time the scope comes up. A won or lost level stops all
 * input.
 */
#include "capture/net/trap_shooter.h"

#include "capture/net/net_controller.h"
#include "capture/staging.h"
#include "platform/animation/animator.h"
#include "platform/input/drag_camera.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

constexpr float kRaiseTime = 0.3f;
constexpr float kScopeView = 40;
constexpr float kZoomTime = 0.1f;
constexpr float kRearmTime = 3;

}  // namespace

void TrapShooter::Start() {
    gunAnim = GunAnimator(gunTrans);
    dragCamera = Scope()->Get<DragCamera>();
    cam = mainCameraObj->Get<Camera>();
    StartRoutine(CutScene2());
}

Routine TrapShooter::CutScene2() {
    co_await Seconds(rules.cutSceneTime);
    mainCameraObj->Show();
    gunTrans->Show();
    isCutCompFlag = true;
    OnCutSceneOver();
}

void TrapShooter::Update() {
    if (levelCompleteFlag || levelFailFlag || !isCutCompFlag || !TouchIsForTheGun()) return;
    if (Input::Pressed() && !zoomFlag) {
        zoomFlag = true;
        onBoardingObj->Hide();
        gunAnim->SetTrigger("aim");
        StartRoutine(EnableSnipping());
    }
    // A tap shorter than 0.3 seconds fires nothing, as canShhotFlag is not set yet. The scope
    // still comes up, and the next release fires.
    if (Input::Released() && canShhotFlag) {
        canShhotFlag = false;
        RaycastFromZoomedCameraAndFire();
        // Tested after the shot, so a flag raised during it keeps the gun from being readied
        // again.
        if (!levelCompleteFlag && !levelFailFlag) StartRoutine(DisableSnipping());
    }
}

Routine TrapShooter::EnableSnipping() {
    dragCamera->SetEnabled(true);
    co_await Seconds(kRaiseTime);
    shell::SoundManager::instance->Zoon();
    ZoomTo(cam, kScopeView, kZoomTime);
    ShowScope();
}

void TrapShooter::ShowScope() {
    snippingPanelObj->Show();
    gunTrans->Hide();
    canShhotFlag = true;
    OnScopeUp();
}

void TrapShooter::RaycastFromZoomedCameraAndFire() {
    shell::SoundManager::instance->Shoot();
    OnShot();
    const std::optional<RayHit> hit = Physics::Raycast(Scope()->Get<Camera>()->ScreenPointToRay(kScreenSize / 2.f));
    // A shot that meets nothing has made its sound and called OnShot, but sends no net.
    if (!hit) return;
    Log("{}", hit->collider->object->name);
    const bool wins = hit->collider->object->tag == rules.winTag;
    const bool fails = hit->collider->object->tag == rules.failTag;

    const Ref<Object> net = Instantiate(netPrefab, mainCameraObj->Position());
    net->Get<Body>()->AddForce(ImpulseTowards(net->Position(), hit->point, wins || fails), ForceMode::Impulse);
    net->LookAt(wins ? targetAnimalTrans->Position() : hit->point);
    const Ref<NetController> flight = net->Get<NetController>();
    // The net measures its whole flight from this point in its Start, so it is set as soon as the
    // net is made.
    flight->hitPos = hit->point;
    if (wins) {
        flight->target = targetAnimalTrans;
        LevelComplete();
    } else if (fails) {
        flight->target = NetWrongAnimal(net, *hit);
    } else {
        flight->voidHitFlag = true;
    }
}

Vec3 TrapShooter::ImpulseTowards(Vec3 from, Vec3 point, bool) const {
    // The push is equally strong at any distance: a gap of (0, 0, 20) and an impulse of 30 give
    // (0, 0, 30).
    return Normalized(point - from) * rules.netImpulse;
}

Routine TrapShooter::DisableSnipping() {
    dragCamera->SetEnabled(false);
    co_await Seconds(kOverlayTime);
    snippingPanelObj->Hide();
    co_await Seconds(kRearmTime);
    gunTrans->Show();
    WidenView();
    // Cleared last, so that no press counts until the gun is shown again, kOverlayTime and three
    // seconds after the shot.
    zoomFlag = false;
}

// Takes the scope away with no wait. Unlike DisableSnipping, it leaves the gun hidden, the view
// narrow and zoomFlag set.
void TrapShooter::DropScope() {
    snippingPanelObj->Hide();
    dragCamera->SetEnabled(false);
}

void TrapShooter::WidenView() {
    ZoomTo(cam, kWideView, kZoomTime);
}

}  // namespace tolvo::capture
