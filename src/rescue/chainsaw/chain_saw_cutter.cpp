/*
 * Sinks the saw in world space and turns the goat towards a reference rotation for as long as
 * input is held. Presses and releases only switch the sounds and particles. Clearing `isPlay`
 * halts all of that, while a level-up already scheduled still runs.
 */
#include "rescue/chainsaw/chain_saw_cutter.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "rescue/common/feedback.h"

namespace tolvo::rescue {
namespace {

constexpr float kLoweringSpeed = 0.1f;
constexpr float kGoatTurnRate = 10;

}  // namespace

void ChainSawCutter::OnCreate() {
    if (!instance) instance = this;
}

void ChainSawCutter::Update() {
    // Once this is false a release no longer reaches `SetSawing`, so the idle sound stays off
    // after the sawing has ended.
    if (!isPlay) return;
    if (Input::Held()) {
        object->Translate(-kUp * kLoweringSpeed * Time::Delta(), Space::World);
        goat->SetRotation(
            RotateTowards(goat->Rotation(), goatRotationTransform->Rotation(), kGoatTurnRate * Time::Delta()));
    }
    if (Input::Pressed()) {
        SetSawing(true);
        onboarding->Hide();
    }
    if (Input::Released()) SetSawing(false);
}

void ChainSawCutter::SetSawing(bool sawing) {
    particles->SetActive(sawing);
    (sawing ? simpleDrill : drilling)->Stop();
    (sawing ? drilling : simpleDrill)->Play();
}

void ChainSawCutter::OnLevelUp() {
    levelUpParticle->Show();
    anim->SetEnabled(true);
    LogError("Level Up");
    TickTask();
    StartRoutine(LC());
}

Routine ChainSawCutter::LC() {
    co_await NextFrame();
    lCObject->Show();
}

}  // namespace tolvo::rescue
