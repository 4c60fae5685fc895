/*
 * Swaps the scene's objects as each step reports its end: the cut hands over to the pipe, the pipe
 * to the stitches, and the stitches to the celebration, after which the completion stage is
 * loaded. The steps reach it through `instance`.
 */
#include "rescue/surgery/operation_manager.h"

#include "platform/services/log.h"
#include "rescue/common/feedback.h"

namespace tolvo::rescue {
namespace {

constexpr float kStitchHintDelay = 3;
constexpr float kLeaveDelay = 1;

}  // namespace

void OperationManager::OnCreate() {
    // The first one created keeps the place.
    if (!instance) instance = this;
    Init();
}

void OperationManager::Init() {
    instPannelObj->Show();
    bladeObj->Show();
    cutMarkerObj->Show();
}

void OperationManager::OnCuttingComplete() {
    bladeObj->Hide();
    cutMarkerObj->Hide();
    pipeObj->Show();
    TickTask();
    bladeInsObj->Hide();
}

void OperationManager::OnMitesCollectionComplete() {
    pipeObj->Hide();
    openStrichObj->Show();
    TickTask();
    stitchHint = After(kStitchHintDelay, &OperationManager::StichInsOn);
}

void OperationManager::StichInsOn() {
    stichingInsObj->Show();
}

void OperationManager::OnStitchComplete() {
    // Stitching finished within three seconds would otherwise bring up the hint after the end.
    stitchHint.Cancel();
    stichingInsObj->Hide();
    opeAreaObj->Hide();
    WorkDone();
}

void OperationManager::WorkDone() {
    LogError("Work done");
    Celebrate(confeteeObj);
    TickTask();
    After(kLeaveDelay, &OperationManager::LevelComplete);
}

void OperationManager::LevelComplete() {
    LoadCompletionStage();
}

}  // namespace tolvo::rescue
