/*
 * Trigger contacts drive the course: a pickable swaps the waiting animal for the carried one, and
 * a drop place releases it if one is carried. That condition is read from the carried object's own
 * active state and `DropPlease`, which the crane also reads. Letting go starts `Complete`, which
 * ends control, celebrates and, after two waits, reports the level's end.
 */
#include "rescue/crane/pick_animal.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/tween/designed_tween.h"
#include "rescue/common/feedback.h"
#include "rescue/crane/crane_lifter_controller.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"
#include "shell/level_three.h"

namespace tolvo::rescue {
namespace {

constexpr float kObjectiveTime = 2;
constexpr float kTickDelay = 0.1f;
constexpr float kCompleteDelay = 1;

}  // namespace

void ElephantController::PlayElephantWin() {
    elephantAnimator->SetBool("elephantWin", true);
}

void PickAnimal::Start() {
    mainCam = Camera::Main();
    if (elephantAnimController) {
        StartRoutine(TogglePanelAfterWait(elephantAnimController->objectivePanel, false, kObjectiveTime));
    }
    if (StartsLoaded()) PreLoadedHorse();
}

bool PickAnimal::StartsLoaded() const {
    return horseLiftFlag && shell::LevelLeadger::ControlVariant() == 1;
}

void PickAnimal::PreLoadedHorse() {
    // Showing the carried object is enough to make `IsCarrying` true, so no pick-up contact is
    // needed before the drop.
    pickableObject->Show();
    arrowObj->Show();
}

void PickAnimal::OnTriggerEnter(Ref<Collider> other) {
    if (other->object->tag == "pickables") PickUp(other->object);
    if (other->object->tag == "dropplace" && IsCarrying()) LetGo();
}

void PickAnimal::PickUp(Ref<Object> waiting) {
    Vibrate(HapticTypes::HeavyImpact);
    PlaySound(&SoundManager::BtnClicked);
    pickableObject->Show();
    waiting->Hide();
    arrowObj->Show();
    if (horseLiftFlag) DesignedTween::PlayById(mainCam->object, "2");
}

void PickAnimal::LetGo() {
    Vibrate(HapticTypes::HeavyImpact);
    // From here `IsCarrying` is false, so touching the drop place again cannot start a second
    // `Complete`.
    DropPlease = true;
    pickableObject->Child(0)->Hide();
    pickableObject->SetParent({});
    // The body is added after unparenting, so the animal falls on its own, and the locked rotation
    // keeps it from tumbling.
    pickableObject->Add<Body>()->rotationLocks = {true, true, true};
    StartRoutine(Complete());
}

Routine PickAnimal::Complete() {
    CraneLifter_Controller::isComplete = true;
    controls->Hide();
    joyStickCam->SetEnabled(false);
    if (elephantAnimController) FreeElephant();
    arrowObj->FindChild("Image")->Hide();
    PlayConfette();
    co_await Seconds(kTickDelay);
    for (const auto& animator : _anim) animator->SetBool("complete", true);
    TickTask();
    levelThree->SetEnabled(true);
    // The level's end thus comes about 1.1 seconds after release: 0.1 to the tick, then 1 more.
    co_await Seconds(kCompleteDelay);
    shell::LevelManager::instance->LevelComplete();
}

void PickAnimal::FreeElephant() {
    dustParticles->Show();
    elephantAnimController->PlayElephantWin();
    elephantAnimController->shadow->Hide();
    elephantAnimController->saddle->Hide();
    projectionObject->Hide();
}

void PickAnimal::PlayConfette() {
    Celebrate(confetee);
}

Routine PickAnimal::TogglePanelAfterWait(Ref<Object> panel, bool status, float seconds) {
    co_await Seconds(seconds);
    panel->SetActive(status);
}

}  // namespace tolvo::rescue
