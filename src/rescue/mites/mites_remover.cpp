/*
 * Two trigger contacts drive the tweezers: a mite while they are empty, and the tray while they
 * hold one. selectedMiteTrans tells these states apart. A grab suspends dragging and sets timers
 * that attach the mite and later give control back, while a drop releases it and counts down
 * noOfMites.
 */
#include "rescue/mites/mites_remover.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/services/log.h"
#include "platform/tween/designed_tween.h"

namespace tolvo::rescue {
namespace {

constexpr float kPinchTime = 0.5f;
constexpr float kTugTime = 2.5f;
constexpr float kConfettiDelay = 1;
constexpr float kLeaveDelay = 1.5f;

}  // namespace

void MitesRemover::OnCreate() {
    lean = object->Get<DragToMove>();
}

void MitesRemover::Update() {
    if (connectFlag) ContinuesHaptic();
    if (Input::Pressed()) anim->SetBool("Down", true);
    if (Input::Released()) anim->SetBool("Down", false);
}

void MitesRemover::OnTriggerEnter(Ref<Collider> other) {
    // While a mite is held, touching another has no effect.
    if (!selectedMiteTrans && other->object->tag == "Mites") {
        Grab(other->object);
    } else if (selectedMiteTrans && other->object->name == "Tray") {
        Drop();
    }
}

void MitesRemover::Grab(Ref<Object> mite) {
    object->SetPosition(idlePosition->Position());
    connectFlag = true;
    PlaySound(&SoundManager::BtnClicked);
    Vibrate(HapticTypes::HeavyImpact);
    // Losing its tag keeps the mite from being picked up again after it has been dropped.
    mite->tag = "Untagged";
    lean->SetEnabled(false);
    selectedMiteTrans = mite;
    anim->SetTrigger("Grab");
    anim->applyRootMotion = true;
    // The mite is attached after half a second. Two seconds later dragging returns, the tray
    // appears and the buzzing stops.
    After(kPinchTime, &MitesRemover::MakeTheParent);
    After(kTugTime, &MitesRemover::SetParent);
    After(kTugTime, &MitesRemover::StopHaptic);
    HideHints();
}

void MitesRemover::MakeTheParent() {
    // A mite grabbed at the very edge of the tray is dropped before it is held.
    if (!selectedMiteTrans) return;
    selectedMiteTrans->SetParent(parentTempParentTrans);
    selectedMiteTrans->GetInChildren<DesignedTween>()->Restart();
}

void MitesRemover::SetParent() {
    lean->SetEnabled(true);
    tray->Show();
    // These objects stay until the next grab or drop, provided they are also listed in
    // objectsToDisable.
    for (const Ref<Object>& hint : objectsToEnable) hint->Show();
}

void MitesRemover::Drop() {
    HideHints();
    connectFlag = false;
    TickTask();
    triggerTrans->Hide();
    Vibrate(HapticTypes::HeavyImpact);
    PlaySound(&SoundManager::BtnClicked);
    OnDropingAnimComplete();
}

void MitesRemover::OnDropingAnimComplete() {
    --noOfMites;
    // The count falls before it is tested, so with three mites the third drop takes it to 0,
    // starts the ending and leaves dragging off.
    if (noOfMites <= 0) After(kConfettiDelay, &MitesRemover::WorkDone);
    lean->SetEnabled(noOfMites > 0);
    selectedMiteTrans->Get<Body>()->isKinematic = false;
    selectedMiteTrans->SetParent({});
    // This comes last because the lines above still need the mite. Once it is empty, the tweezers
    // can grab again.
    selectedMiteTrans = {};
    anim->SetTrigger("Drop");
}

void MitesRemover::HideHints() {
    for (const Ref<Object>& hint : objectsToDisable) hint->Hide();
}

void MitesRemover::WorkDone() {
    LogError("Work is completed");
    Celebrate(confeteeObj);
    After(kLeaveDelay, &MitesRemover::LoadLevel);
}

void MitesRemover::LoadLevel() {
    LoadCompletionStage();
}

}  // namespace tolvo::rescue
