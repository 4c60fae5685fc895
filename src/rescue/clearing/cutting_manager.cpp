/*
 * Turns presses into pose numbers for `ChainsawController`, which calls `CutBranch` when a branch
 * is sawn through. `disableControls` stops `Update` altogether, both in the wait before the
 * camera's move and after the win. During the move itself, `camAnimationPlaying` sends each frame
 * to `MoveCamera` instead of reading input.
 */
#include "rescue/clearing/cutting_manager.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "rescue/clearing/chainsaw_controller.h"
#include "rescue/common/approach.h"
#include "rescue/common/feedback.h"
#include "shell/level_three.h"

namespace tolvo::rescue {
namespace {

constexpr float kCameraMoveDelay = 2;
constexpr float kCameraTurnShare = 0.7f;

}  // namespace

void CuttingManager::Update() {
    if (disableControls) return;
    if (camAnimationPlaying) return MoveCamera();
    if (Input::Pressed()) chainsawController->PointIndex(currentBranch);
    if (Input::Released()) chainsawController->ResetPoint();
}

void CuttingManager::CutBranch() {
    // A press that is still held does not start the next branch; that takes a fresh one.
    chainsawController->ResetPoint();
    const Ref<Object> branch = branches.at(currentBranch - 1);
    for (const auto& collider : branch->GetAllInChildren<MeshCollider>()) collider->SetEnabled(true);
    branch->Get<Body>()->isKinematic = false;
    ++currentBranch;
    // The win is tested first, so with just two branches the camera stays put.
    if (IsCleared()) {
        disableControls = true;
        TickTask();
        levelThree->SetEnabled(true);
    } else if (currentBranch == ChainsawController::kFirstBranchOfSecondView) {
        disableControls = true;
        After(kCameraMoveDelay, &CuttingManager::AnimateCamera);
    }
}

void CuttingManager::AnimateCamera() {
    camAnimationPlaying = true;
    chainsawController->StickToPosition(true);
    disableControls = false;
}

void CuttingManager::MoveCamera() {
    Approach(*cameraTransform, *cameraPoint2, camSpeed, camSpeed * kCameraTurnShare);
    if (!Approximately(cameraTransform->Position(), cameraPoint2->Position())) return;
    // The eased turn may be unfinished when the position arrives, so the rest of it is snapped.
    SnapTo(*cameraTransform, *cameraPoint2);
    chainsawController->StickToPosition(false);
    camAnimationPlaying = false;
}

}  // namespace tolvo::rescue
