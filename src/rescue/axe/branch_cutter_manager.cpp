/*
 * Runs the axe game from two sides: Update turns presses and releases into the axe's pose and
 * animation, while each call of HitCut spends one group of branches. idleFlag picks the pose that
 * the axe moves to, and lCFlag shuts out both sides once the last group has fallen. LevelComplete
 * then celebrates and starts the timed exit.
 */
#include "rescue/axe/branch_cutter_manager.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/services/log.h"
#include "platform/tween/tween.h"
#include "rescue/common/approach.h"
#include "rescue/common/feedback.h"

namespace tolvo::rescue {
namespace {

constexpr float kStruggleSpeed = 10;
constexpr float kTurnShare = 0.7f;
constexpr Vec3 kShake{0, 0, 1};
constexpr float kShakeTime = 0.1f;
constexpr float kLeaveDelay = 2;

}  // namespace

void BranchCutterManager::Start() {
    mooseAnim->SetTrigger("Hit");
    mooseAnim->speed = kStruggleSpeed;
}

void BranchCutterManager::Update() {
    if (lCFlag) return;
    if (Input::Pressed()) {
        StartCutting();
    } else if (Input::Released()) {
        StopCutting();
    }
    // Runs every frame, not just on a press or release, because Approach moves the axe a step at a
    // time.
    MoveToPoint();
}

void BranchCutterManager::StartCutting() {
    idleFlag = false;
    axeAnim->SetBool("Cutting", true);
}

void BranchCutterManager::StopCutting() {
    idleFlag = true;
    axeAnim->SetBool("Cutting", false);
}

void BranchCutterManager::MoveToPoint() {
    if (idleFlag) return Approach(*axe, *idlePos, bMoveSpeed, bRotateSpeed * kTurnShare);
    Approach(*axe, *cutPos.at(cuttingIndex), fMoveSpeed, fRotateSpeed * kTurnShare);
}

void BranchCutterManager::HitCut() {
    // A blow may still land after the end. branchesIndex stays on the last group, so that group
    // would be cut and the level completed again.
    if (lCFlag) return;
    Vibrate(HapticTypes::HeavyImpact);
    PlaySound(&SoundManager::AxeHit);
    tween::Shake(cam->object, tween::Property::Position, kShake, kShakeTime);
    cuttingPar->Play();
    Cutting();
}

void BranchCutterManager::Cutting() {
    branchesArray.at(branchesIndex)->CutAll();
    // With three groups, the blows at indices 0 and 1 advance, and the one at 2 finishes since 2 +
    // 1 == 3. The index thus never leaves the array.
    if (branchesIndex + 1 == std::ssize(branchesArray)) return LevelComplete();
    ++branchesIndex;
}

void BranchCutterManager::LevelComplete() {
    mooseAnim->SetTrigger("Lay");
    mooseAnim->speed = 1;
    // Update ignores the finger once lCFlag is set, so a later release could not end the swing.
    StopCutting();
    confeteePar->Play();
    PlaySound(&SoundManager::Confetee);
    axe->Hide();
    lCFlag = true;
    TickTask();
    StartRoutine(LoadNextScene());
    LogError("Level Complete");
}

Routine BranchCutterManager::LoadNextScene() {
    co_await Seconds(kLeaveDelay);
    LoadCompletionStage();
}

}  // namespace tolvo::rescue
