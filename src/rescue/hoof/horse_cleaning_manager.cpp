/*
 * Removed pieces are counted until the required share is reached, and the chisel then gives way to
 * the shoe. After that the manager passes control on: PlaceShoe raises the event that starts the
 * shoe's glide, and the shoe answers with CleaningComplete, which leads through timers to the end
 * of the level.
 */
#include "rescue/hoof/horse_cleaning_manager.h"

#include "platform/render/mesh_renderer.h"
#include "rescue/common/feedback.h"

namespace tolvo::rescue {
namespace {

constexpr float kFittingTime = 0.5f;
constexpr float kConfettiDelay = 1;
constexpr float kLeaveDelay = 2;

}  // namespace

void HorseCleaningManager::Start() {
    placementHint->Hide();
    totalPieces = piecesParent->ChildCount();
}

void HorseCleaningManager::RemovedDirtPiece() {
    ++piecesCounter;
    // Multiplying avoids the rounding of an integer division. With 20 pieces and 80 percent, 15
    // give 1500 against 1600 and return, while 16 go on. Pieces that come off later still count,
    // but cleaned keeps the step from running again.
    if (cleaned || piecesCounter * 100 < maxPercentage * totalPieces) return;
    cleaned = true;
    HideLeftovers();
    chisel->Hide();
    horseShoe->Show();
    DirtPiecesRemoved();
}

void HorseCleaningManager::HideLeftovers() {
    for (const Ref<Object>& piece : piecesParent->Children()) {
        if (piece->tag != "Pieces") continue;
        piece->Get<MeshRenderer>()->SetEnabled(false);
        piecesParent->Hide();
    }
}

void HorseCleaningManager::DirtPiecesRemoved() {
    placementHint->Show();
    scaleAnimation->SetEnabled(true);
    dustP->Play();
    PlaySound(&SoundManager::NailPoping);
    onBoarding->text = "Drag to Place";
    TickTask();
}

void HorseCleaningManager::PlaceShoe() {
    placeShoe();
    placementHint->Hide();
}

void HorseCleaningManager::CleaningComplete() {
    After(kFittingTime, &HorseCleaningManager::AllDone);
}

void HorseCleaningManager::AllDone() {
    PunchCamera(cameraTrans);
    PlaySound(&SoundManager::StopSound);
    PlaySound(&SoundManager::BodyHit);
    Vibrate(HapticTypes::HeavyImpact);
    TickTask();
    // Both delays run from this moment, so the level ends one second after the confetti.
    After(kConfettiDelay, &HorseCleaningManager::Clebrations);
    After(kLeaveDelay, &HorseCleaningManager::LoadLevel);
}

void HorseCleaningManager::Clebrations() {
    confetee->Play();
    PlaySound(&SoundManager::Confetee);
}

void HorseCleaningManager::LoadLevel() {
    LoadCompletionStage();
}

}  // namespace tolvo::rescue
