/*
 * Runs the catch from the opening cut scene to the fade into the next part of the level. Update
 * polls touch and, while a net exists, looks for a catch; the timed steps run as routines beside
 * it. isInput and isSnip decide which touches count, and levelComplete ends the polling for good.
 * InstantiateNet has to come before Shoot, which works on the cloth and corners that it stores.
 */
#include "capture/cloth/game_play.h"

#include "capture/cloth/crosshair.h"
#include "capture/cloth/net.h"
#include "capture/staging.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/cloth.h"
#include "platform/physics/navigation.h"
#include "platform/render/camera.h"
#include "platform/tween/designed_tween.h"
#include "shell/level_manager.h"
#include "shell/level_three.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

constexpr float kLookTime = 2;
constexpr float kZoomOutTime = 0.5f;
constexpr float kUntilGun = 0.8f;
constexpr float kUntilHint = 0.2f;

constexpr float kRaiseTime = 0.32f;
constexpr float kBlinkTime = 0.02f;
constexpr float kWatchTime = 0.85f;
constexpr float kUntilSpread = 0.1f;
constexpr float kFlightTime = 1.2f;

constexpr float kCaughtSpeed = 0.1f;
constexpr float kCloseTime = 1;
constexpr float kHalfFadeTime = 0.5f;

}  // namespace

Routine GamePlay::CutScene() {
    // The zoom is not awaited, so the gun appears 2 + 0.8 = 2.8 seconds in and the hint at 3
    // seconds.
    co_await Seconds(kLookTime);
    ZoomTo(cutSceneCam, kWideView, kZoomOutTime);
    co_await Seconds(kUntilGun);
    gun->Show();
    OfferParkButton();
    co_await Seconds(kUntilHint);
    instruction->Show();
}

void GamePlay::Update() {
    if (levelComplete) return;
    const bool listening = isInput && TouchIsForTheGun();
    if (listening && Input::Pressed()) {
        EnableSnipping();
        instruction->Hide();
    }
    // A release before the scope is up throws nothing, but the raise goes on. After a quick tap
    // the scope therefore stays up, and the next release throws.
    if (listening && Input::Released() && isSnip) {
        isInput = false;
        InstantiateNet();
        Shoot();
    }
    if (tempNet) CatchLogic();
}

void GamePlay::EnableSnipping() {
    shell::SoundManager::instance->Zoon();
    StartRoutine(ClickedAnimation());
}

void GamePlay::DisableSnipping() {
    StartRoutine(DeClickedAnimation());
}

// A throw meanwhile, through a scope that was up already, calls the raise off.
Routine GamePlay::ClickedAnimation() {
    // The count is compared after each wait. Without that, a raise begun just before a throw would
    // hide the gun and set isSnip again while DeClickedAnimation is lowering the scope.
    const int thrownBefore = netsThrown;
    GunAnimator(gun)->SetTrigger("aim");
    co_await Seconds(kRaiseTime);
    if (netsThrown != thrownBefore) co_return;
    gun->Hide();
    co_await Seconds(kBlinkTime);
    if (netsThrown != thrownBefore) co_return;
    SnipperPannel->Show();
    cam->object->Show();
    cutSceneCam->object->Hide();
    isSnip = true;
}

// The cameras are back after 0.85 + 0.32 = 1.17 seconds, before ThrowDelay reopens input at 0.1 +
// 1.2 = 1.3. Keep that order, or a new raise could overlap this routine.
Routine GamePlay::DeClickedAnimation() {
    isSnip = false;
    SnipperPannel->Hide();
    co_await Seconds(kWatchTime);
    gun->Show();
    co_await Seconds(kRaiseTime);
    GunAnimator(gun)->SetTrigger("fire");
    cam->object->Hide();
    cutSceneCam->object->Show();
}

void GamePlay::InstantiateNet() {
    tempNet = Instantiate(net, netParent)->Get<Net>();
    tempNet->object->SetPosition(Gun->Position());
    bones = tempNet->bones;
    bonesRB = tempNet->bonesRB;
    cloth = tempNet->cloth;
    cloth->capsuleColliders = col;
    reached = false;
    // CatchLogic and the animator work at full speed again for each new net.
    Lion->speed = 1;
    LionAnimator->speed = 1;
}

void GamePlay::Shoot() {
    ++netsThrown;
    shell::SoundManager::instance->Shoot();
    DisableSnipping();
    tempNet->object->SetParent({});
    tempNet->SetEnabled(true);
    cloth->SetEnabled(true);
    cloth->object->layer = 0;
    StartRoutine(ThrowDelay());
    for (const Ref<Body>& corner : bonesRB) {
        corner->isKinematic = false;
        // The offset is not normalized, so the impulse grows with range: a point 20 units away
        // gets twice the push of one 10 away. Every corner gets the same vector, and the tweens
        // started in ThrowDelay do the spreading.
        corner->AddForce(Crosshair::targetPos - gun->Position(), ForceMode::Impulse);
    }
}

Routine GamePlay::ThrowDelay() {
    co_await Seconds(kUntilSpread);
    for (const Ref<Body>& corner : bonesRB) corner->object->Get<DesignedTween>()->Play();
    co_await Seconds(kFlightTime);
    // A net that caught the animal stays, since LC has set levelComplete by then.
    if (!levelComplete && tempNet) tempNet->object->Destroy();
    isInput = true;
}

void GamePlay::CatchLogic() {
    // Once true, this holds for the rest of the throw, so the crosshair may come onto the animal
    // in a later frame.
    reached = reached || Distance(target.at(0)->Position(), bones.at(0)->Position()) < NetOpeningDistance;
    if (!reached || !Crosshair::HitTarget) return;
    Lion->speed = kCaughtSpeed;
    // The stops move under the cloth first, so that the local positions read below are relative to
    // it. The corners turn kinematic so that physics does not work against the tweens.
    for (const Ref<Object>& stop : bonesStop) stop->SetParent(cloth->object);
    for (const Ref<Body>& corner : bonesRB) corner->isKinematic = true;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // There must be at least as many stops as bones, as at() throws otherwise.
        tween::MoveLocalTo(bones[i], bonesStop.at(i)->LocalPosition(), kCloseTime).Eased(Ease::OutQuad);
    }
    LC();
}

void GamePlay::LC() {
    StartRoutine(Fade());
    levelComplete = true;
    LionAnimator->SetTrigger("die");
}

Routine GamePlay::Fade() {
    // Waits out the closing tweens, which take the same time.
    co_await Seconds(kCloseTime);
    fadePannel->SetEnabled(true);
    co_await Seconds(kHalfFadeTime);
    dummyLionObj->Show();
    shell::LevelManager::instance->OnTaskComplete();
    co_await Seconds(kHalfFadeTime);
    FindObject("LevelThree")->Get<shell::LevelThree>()->SetEnabled(true);
    shell::SoundManager::instance->LevelUp();
}

void GamePlay::Restart() {
    shell::LevelManager::instance->Begining();
}

}  // namespace tolvo::capture
