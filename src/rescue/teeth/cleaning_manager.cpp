/*
 * Counts the pieces down, then frees those that are left, gives the tool its new texture and
 * raises the flag by which the grinder switches to `Filling`. That grows the filling call by call
 * until `WorkDone` celebrates and leaves.
 */
#include "rescue/teeth/cleaning_manager.h"

#include "platform/physics/body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/log.h"
#include "platform/time/time.h"

namespace tolvo::rescue {
namespace {

constexpr float kFilledScale = 0.98f;
constexpr float kFillRate = 2.5f;
constexpr float kLeaveDelay = 1;

}  // namespace

void CleaningManager::Grinding() {
    ContinuesHaptic();
    // Starting from 50 pieces, the 31st call brings the count to 19 and ends the step.
    if (--noOfPieces > kLoosePieces) return;
    TickTask();
    PlaySound(&SoundManager::Confetee);
    FastForward();
    grinder->Child(0)->Get<MeshRenderer>()->material.texture = toolTexture;
    grindingDoneFlag = true;
    cavity->Show();
    LogError("Next");
}

void CleaningManager::FastForward() {
    for (const Ref<Object>& piece : teethPiecesParentTrans->Children()) piece->Get<Body>()->isKinematic = false;
}

void CleaningManager::Filling() {
    // Easing only nears full scale, so 0.98 counts as full.
    if (cavity->LocalScale().y >= kFilledScale) return WorkDone();
    ContinuesHaptic();
    cavity->SetLocalScale(Lerp(cavity->LocalScale(), kOne, Time::Delta() * kFillRate));
}

void CleaningManager::WorkDone() {
    // A full cavity can call this frame after frame; the flag lets only the first call through.
    if (std::exchange(fillingFlag, true)) return;
    TickTask();
    grinder->Hide();
    Celebrate(confetee);
    After(kLeaveDelay, &CleaningManager::LoadLevel);
}

void CleaningManager::LoadLevel() {
    LoadCompletionStage();
}

void CleaningManager::ContinuesHaptic() {
    LogError("asdfsdf");
    haptic.Run();
}

}  // namespace tolvo::rescue
