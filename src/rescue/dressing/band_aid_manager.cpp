/*
 * Keeps the count of band-aids stuck on and times what follows from it. `BandAidApplied` raises
 * the count at the tap. `ApplyPunch` runs later, when the animator leaves the placing state, and
 * reads the same count to know whether that was the last one.
 */
#include "rescue/dressing/band_aid_manager.h"

#include "rescue/common/feedback.h"

namespace tolvo::rescue {
namespace {

constexpr int kBandAids = 2;
constexpr float kSecondDelay = 1.5f;
constexpr float kConfettiDelay = 0.5f;
constexpr float kLeaveDelay = 2.5f;

}  // namespace

void BandAidManager::OnCreate() {
    if (instance) instance->Destroy();
    instance = this;
}

void BandAidManager::Start() {
    bandAid1->Show();
    bandAid2->Hide();
}

void BandAidManager::BandAidApplied() {
    PlaySound(&SoundManager::BodyHit);
    // The count goes up before the test: the first call compares 1 with 2 and brings the second
    // band-aid, the next compares 2 with 2 and leaves.
    if (++bandAidsDone < kBandAids) {
        After(kSecondDelay, &BandAidManager::TurnOnSecondBandAid);
    } else {
        After(kLeaveDelay, &BandAidManager::LoadLevel);
    }
}

void BandAidManager::ApplyPunch() {
    impactParticle->Play();
    PunchCamera(cameraTrans);
    TickTask();
    PlaySound(&SoundManager::Beep);
    if (bandAidsDone == kBandAids) After(kConfettiDelay, &BandAidManager::PlayConfetti);
}

void BandAidManager::PlayConfetti() {
    Celebrate(confetee);
}

void BandAidManager::LoadLevel() {
    LoadCompletionStage();
}

void BandAidStateMachine::Attach(Animator::State& placing) {
    placing.onExit.Add([](float) {
        if (BandAidManager::instance) BandAidManager::instance->ApplyPunch();
    });
}

}  // namespace tolvo::rescue
