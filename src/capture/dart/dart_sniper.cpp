/*
 * Turns a hit of the scope's ray into a dart in flight. TakeOn first copies the animal's data,
 * including how many ordinary darts it needs. OnHit then draws a dart, places and pushes it, slows
 * the animal and gives the dart's BulletScript its target and the copy that will stay in the body.
 * Update meanwhile detaches the camera of a dart that nears the animal.
 */
#include "capture/dart/dart_sniper.h"

#include "capture/dart/animal_controller.h"
#include "capture/dart/bear_wolf_controller.h"
#include "capture/dart/bullet_script.h"
#include "capture/dart/game_controller.h"
#include "capture/dart/patrol.h"
#include "capture/dart/trap.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/services/log.h"
#include "platform/ui/graphics.h"
#include "shell/level_manager.h"

namespace tolvo::capture {
namespace {

constexpr float kThrowImpulse = 40;
constexpr float kSlowMotion = 0.15f;
constexpr float kTickDelay = 1;
constexpr std::size_t kFollowedDarts = 2;

}  // namespace

std::vector<Ref<DartSniper>> DartSniper::Existing() {
    std::vector<Ref<DartSniper>> snipers{GameController::instance, BearWolfController::instance};
    // Either instance may be empty. Dropping those lets callers loop over the result without a
    // check, and it may hold none, one or two.
    std::erase(snipers, nullptr);
    return snipers;
}

void DartSniper::TakeOn(const AnimalController& animal) {
    targetedAnimal = animal.object;
    OnboardingText->text = animal.OnBoardingForCurrentAnimal;
    infectedAnimalBodyArea = animal.infectedBodyArea;
    numberOfTranculizer = animal.TranculizerAmount;
    HeadParticles = animal.headparticles;
    // The extra one is LastDart: an animal that takes 2 ordinary darts shows 3.
    SetUIDarts(animal.TranculizerAmount + 1);
}

void DartSniper::Assignment() {
    if (targetedAnimal) lookobjpos = targetedAnimal->Get<AnimalController>()->cameraLookObject;
    Sniper::Assignment();
}

void DartSniper::SetTrap(LevelMode mode) {
    // Trap::OnCreate picks its model by this mode, so it has to be set before the object is shown.
    trapObj->Get<Trap>()->levelMode = mode;
    trapObj->Show();
}

void DartSniper::Update() {
    Sniper::Update();
    if (LastDart->IsActive()) return LeaveBehind(bulletCam);
    // The smallest of the three bounds keeps both indices in range. With 5 darts and 3 cameras,
    // only the first two pairs are followed.
    for (std::size_t i = 0; i < std::min({darts.size(), bulletCams.size(), kFollowedDarts}); ++i) {
        if (darts[i]->IsActive()) return LeaveBehind(bulletCams[i]);
    }
}

void DartSniper::LeaveBehind(const Ref<Object>& camera) const {
    // A camera without a parent has been left behind already and is not touched again.
    if (camera->Parent() && Distance(camera->Position(), targetedAnimal->Position()) < BulletCamDistance) {
        camera->SetParent({});
    }
}

void DartSniper::OnHit(const RayHit& hit) {
    const Ref<Object> target = hit.collider->object;
    dartCounterTxt->text = std::to_string(--dartI);
    RemoveUIDarts();
    const Ref<Object> dart = DrawDart();
    ZoomedCamera->Hide();
    SnipperPannel->Hide();
    dart->Show();

    PlaceDart(dart, target->Position().x);
    const Ref<Body> body = dart->Get<Body>();
    body->isKinematic = false;
    // The direction is taken after PlaceDart has moved the dart, so it still leads to the hit
    // point. Normalizing gives the same impulse at any range.
    body->AddForce(Normalized(hit.point - dart->Position()) * kThrowImpulse, ForceMode::Impulse);
    const Ref<BulletScript> flight = dart->Get<BulletScript>();
    // Needed before the dart's next Update, which measures its distance to this object.
    flight->targetTrans = target;
    SlowMo(hit);
    flight->orignalBulletObj = StuckDart(hit);
}

Ref<Object> DartSniper::DrawDart() {
    // With 2 ordinary darts the order is darts[1], darts[0], then LastDart. Drawing LastDart makes
    // HasDarts false, which closes input for good.
    if (numberOfTranculizer > 0) return darts.at(--numberOfTranculizer);
    lastDartThrown = true;
    return LastDart;
}

void DartSniper::PlaceDart(const Ref<Object>& dart, float targetX) {
    // Only x changes: the dart lines up sideways with the target and keeps its own height and
    // depth.
    dart->SetPosition({targetX, dart->Position().y, dart->Position().z});
}

Ref<Object> DartSniper::StuckDart(const RayHit& hit) const {
    const Ref<Object> target = hit.collider->object;
    const Ref<Object> stuck = Instantiate(DummyDart, hit.point);
    // As a child of the target, the dart moves along with the animal. BulletScript::Hit shows it
    // on arrival.
    stuck->SetParent(target);
    stuck->LookAt(target->Position() + target->Forward(), hit.normal);
    return stuck;
}

void DartSniper::SlowMo(const RayHit& hit) {
    if (const Ref<elephantcontroller> walker = hit.collider->object->GetInParents<elephantcontroller>()) {
        // A walker's navigation has to stop too; slowing only its animation would let it slide on.
        walker->PauseMovement();
    } else {
        hit.collider->object->GetInParents<Animator>()->speed = kSlowMotion;
    }
}

void DartSniper::RemoveUIDarts() {
    // With no icons there is neither a mark nor a task tick.
    if (DartsGrid->ChildCount() == 0) return;
    DartsGrid->Child(dartIndex++)->Get<ui::Image>()->overrideSprite = hitDartSprt;
    After(kTickDelay, &DartSniper::OnTaskUpdate);
    LogError("Hit");
}

void DartSniper::OnTaskUpdate() {
    shell::LevelManager::instance->OnTaskComplete();
}

}  // namespace tolvo::capture
