// Spray, then bandage. The scene calls `WoundTreating` whenever the spray reaches the wound, until that has shrunk;
// then holding the screen rolls the bandage on.
#pragma once

#include "platform/animation/animator.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class BandageManager : public Component {
public:
    static inline Ref<BandageManager> instance;

    void WoundTreating();
    void SprayDone();
    void WoundTreatmentCompleted() { woudTreatFlag = true; }
    void BandageDone();
    void WorkDone();
    void LevelComplete();
    void ContinuesHaptic() { haptic.Run(); }

    Ref<Object> sprayCanObj;
    Ref<Object> bandageRollObj;
    Ref<Object> bandageObj;
    Ref<Object> confeteeObj;
    Ref<Object> woundTrans;
    Ref<Object> catCamera;  // Its tweens with the id "move" play when the spraying ends.
    Ref<Object> holdTutorial;
    float bandageTime = 2.5f;

    bool isWoundCompleted = false;
    bool woudTreatFlag = false;  // The bandage step is open.
    bool wonFlag = false;

private:
    void Start() override;
    void Update() override;
    void EndSpraying();
    void RollBandage();
    void SetRolling(bool rolling);

    Ref<Animator> bandageRollAnim;
    Ref<Animator> bandageAnim;
    HapticPulse haptic{HapticTypes::HeavyImpact, &SoundManager::Beep};
};

// Shows the finished bandage at an event of the rolling clip.
class BandageEvent : public Component {
public:
    void EnableBandage() { bandageObject->Show(); }

    Ref<Object> bandageObject;
};

}  // namespace tolvo::rescue
