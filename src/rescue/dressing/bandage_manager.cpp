/*
 * Runs two steps in a fixed order, gated by flags. Calls to `WoundTreating` shrink the wound until
 * `EndSpraying` closes that step and, after a delay, `woudTreatFlag` opens the next. From then on
 * `Update` turns holding into progress through `RollBandage`, until `bandageTime` runs out and
 * `BandageDone` leads on to the next scene.
 */
#include "rescue/dressing/bandage_manager.h"

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/tween/designed_tween.h"

namespace tolvo::rescue {
namespace {

constexpr float kHealedScale = 0.4f;
constexpr float kShrinkRate = 0.5f;
constexpr float kBandageDelay = 1.2f;
constexpr float kRollRate = 0.95f;
constexpr float kLeaveDelay = 1;

}  // namespace

void BandageManager::Start() {
    instance = this;
    bandageRollAnim = bandageRollObj->Get<Animator>();
    bandageAnim = bandageObj->Get<Animator>();
}

void BandageManager::WoundTreating() {
    if (isWoundCompleted) return;
    // The flag above makes later calls do nothing, so `EndSpraying` runs once however long the
    // spray stays on the wound.
    if (woundTrans->LocalScale().x < kHealedScale) return EndSpraying();
    ContinuesHaptic();
    // Takes off a share of the current scale, so the wound nears zero without reaching it; hence
    // the threshold. Called every frame from a scale of 1, it passes 0.4 after about 1.8 seconds.
    woundTrans->SetLocalScale(Lerp(woundTrans->LocalScale(), kZero, Time::Delta() * kShrinkRate));
}

void BandageManager::EndSpraying() {
    isWoundCompleted = true;
    DesignedTween::PlayById(catCamera, "move");
    SetRolling(false);
    holdTutorial->Show();
    After(kBandageDelay, &BandageManager::WoundTreatmentCompleted);
    SprayDone();
}

void BandageManager::SprayDone() {
    TickTask();
    PlaySound(&SoundManager::StopSound);
    bandageObj->Show();
    sprayCanObj->Hide();
}

void BandageManager::Update() {
    if (Input::Held() && woudTreatFlag && !wonFlag) RollBandage();
    if (Input::Released()) {
        PlaySound(&SoundManager::StopSound);
        SetRolling(false);
    } else if (Input::Pressed() && woudTreatFlag && !wonFlag) {
        ContinuesHaptic();
        PlaySound(&SoundManager::BandAid);
        SetRolling(true);
    }
}

void BandageManager::RollBandage() {
    holdTutorial->Hide();
    // Falls only while the screen is held and is not refilled on release, so several short holds
    // add up. The default 2.5 takes about 2.6 seconds at this rate.
    bandageTime -= Time::Delta() * kRollRate;
    if (bandageTime < 0) {
        wonFlag = true;
        BandageDone();
    }
    SetRolling(true);
    ContinuesHaptic();
}

void BandageManager::SetRolling(bool rolling) {
    // A speed of 0 freezes both clips where they are, so the next hold goes on from the same
    // frame.
    bandageRollAnim->speed = bandageAnim->speed = rolling ? 1 : 0;
}

void BandageManager::BandageDone() {
    TickTask();
    bandageObj->Hide();
    WorkDone();
}

void BandageManager::WorkDone() {
    LogError("Work done");
    Celebrate(confeteeObj);
    TickTask();
    After(kLeaveDelay, &BandageManager::LevelComplete);
}

void BandageManager::LevelComplete() {
    Scenes::Load("Scenes/Level3");
}

}  // namespace tolvo::rescue
