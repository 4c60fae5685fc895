/*
 * Gathers small camera, gun and scene helpers that keep no state of their own between calls. Two
 * of them are routines that suspend, so whatever they get by pointer or view has to outlive the
 * wait.
 */
#include "capture/staging.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "shell/haptics.h"
#include "shell/itwana.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"

namespace tolvo::capture {
namespace {

constexpr float kSettleTime = 0.1f;
constexpr float kLookTime = 2;
constexpr Vec3 kJolt{0, 0, 4};
constexpr float kJoltTime = 0.25f;

}  // namespace

// `fromView` is applied only when the widening starts, after 2.1 s, so a camera with another view
// would jump then. From 35 over 0.5 s, the view is 47.5 at 0.25 s.
Routine LookThenZoomOut(Ref<Camera> camera, float fromView, float duration, std::function<void()> eachFrame) {
    co_await Seconds(kSettleTime);
    co_await Seconds(kLookTime);
    for (float counter = 0; counter < duration; counter += Time::Delta()) {
        camera->fieldOfView = Lerp(fromView, kWideView, counter / duration);
        if (eachFrame) eachFrame();
        co_await NextFrame();
    }
    // The loop stops before the fraction reaches 1, so the exact end value is set here. A duration
    // of 0 skips the loop and its division.
    camera->fieldOfView = kWideView;
}

void ZoomTo(const Ref<Camera>& camera, float view, float seconds) {
    tween::To(camera, &Camera::fieldOfView, view, seconds).Eased(Ease::OutQuad);
}

void OfferParkButton() {
    if (shell::LevelManager::instance) shell::LevelManager::instance->EnableSafariBtn();
}

Ref<Animator> GunAnimator(const Ref<Object>& gun) {
    return gun->Child(0)->Get<Animator>();
}

void SetRecoiling(const Ref<Object>& scope, bool recoiling) {
    scope->Get<shell::itwana>()->SetEnabled(recoiling);
}

void Jolt(const Ref<Object>& camera) {
    tween::Punch(camera, tween::Property::Position, kJolt, kJoltTime).Eased(Ease::InOutSine);
    shell::Yorv_HapticFeedBack::Generate(shell::HapticTypes::HeavyImpact);
}

std::string_view TreatmentScene() {
    return shell::LevelLeadger::ControlVariant() != 0 ? "Level2" : "Level2 Old";
}

Routine PreloadInto(SceneLoad* load, std::string_view scene) {
    // `scene` is only a view, so its characters must still exist after this wait, as the literals
    // from TreatmentScene do.
    co_await NextFrame();
    *load = Scenes::Preload(scene);
}

}  // namespace tolvo::capture
