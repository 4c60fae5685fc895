/*
 * Swings the hammer at each press and counts the hits its trigger reports: the fourth changes the
 * trap's material, and the sixth swaps the trap for its loose pieces and starts the routine that
 * leaves the level.
 */
#include "rescue/tools/hammer_controller.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/services/log.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"

namespace tolvo::rescue {
namespace {

constexpr float kSwingTime = 0.1f;
constexpr int kHitsToCrack = 4;
constexpr int kHitsToBreak = 6;

}  // namespace

void HammerController::Start() {
    eulerAngle = object->EulerAngles();
}

void HammerController::Update() {
    if (!Input::Pressed()) return;
    tween::RotateTo(object, kStruckAngles, kSwingTime).Eased(Ease::OutSine);
    // Waits out the strike, then returns to the angles kept at the start, so that quick presses do
    // not make the hammer drift.
    tween::RotateTo(object, eulerAngle, kSwingTime).Delayed(kSwingTime);
}

void HammerController::OnTriggerEnter(Ref<Collider>) {
    ++count;
    hammerHit->Play();
    Instantiate(hitParticle, hitParticlePosition->Position());
    if (count >= kHitsToCrack) trapMeshRenderer->material = trapMaterial;
    // Tests for equality, so that a seventh hit does not break the trap and leave again.
    if (count == kHitsToBreak) BreakTrap();
    Vibrate(HapticTypes::MediumImpact);
}

void HammerController::BreakTrap() {
    trap->Hide();
    for (const Ref<Body>& piece : trapPiecesParent->GetAllInChildren<Body>()) {
        // Done before the body is freed, so that the piece can land on things instead of falling
        // through them.
        piece->object->Get<BoxCollider>()->SetEnabled(true);
        piece->isKinematic = false;
    }
    hammerHit->Stop();
    crash->Play();
    StartRoutine(LoadNextScene());
}

void HammerController::LevelUp() {
    LogError("Level Up");
}

Routine HammerController::LoadNextScene() {
    return TickAndLeave();
}

}  // namespace tolvo::rescue
