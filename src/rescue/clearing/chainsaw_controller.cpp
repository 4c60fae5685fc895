/*
 * Moves the camera, then the saw, and counts sawing time only at a branch's pose. `CuttingManager`
 * chooses the pose through `pointIndex`, and gets a `CutBranch` call when the time is up. While
 * the saw is pinned, camera and timer are left alone here.
 */
#include "rescue/clearing/chainsaw_controller.h"

#include "rescue/clearing/cutting_manager.h"
#include "rescue/common/approach.h"

namespace tolvo::rescue {
namespace {

constexpr float kTurnShare = 2;
constexpr float kSecondViewLean = 2;

}  // namespace

void ChainsawController::StickToPosition(bool value) {
    staticPos = value;
    if (!value) camAnimationDone = true;
}

void ChainsawController::Update() {
    const Object& pose = *points.at(pointIndex);
    // While the saw is pinned the manager is moving the camera, and would never arrive against a second pull.
    if (staticPos) return SnapTo(*object, pose);
    cameraTransform->SetPosition(MoveTowards(cameraTransform->Position(), CameraAim(), movementSpeed * Time::Delta()));
    if (!IsAtPose()) return Approach(*object, pose, movementSpeed, movementSpeed * kTurnShare);
    // Arrival is judged by position alone, so the eased turn may still lag and is completed here.
    object->SetRotation(pose.Rotation());
    if (pointIndex > 0) Saw();
}

Vec3 ChainsawController::CameraAim() const {
    if (pointIndex == 0) return (camAnimationDone ? cameraPoint2 : cameraPoint1)->Position();
    const Vec3 cut = points.at(pointIndex)->Position();
    // With the default 1.5, the camera leans up to 1.5 units for branches 1 and 2, and up to 3
    // from branch 3 on.
    if (pointIndex < kFirstBranchOfSecondView) return MoveTowards(cameraPoint1->Position(), cut, camMoveDistance);
    return MoveTowards(cameraPoint2->Position(), cut, kSecondViewLean * camMoveDistance);
}

void ChainsawController::Saw() {
    timer += Time::Delta();
    if (timer < maxTime) return;
    timer = 0;
    CuttingManager::instance->CutBranch();
}

}  // namespace tolvo::rescue
