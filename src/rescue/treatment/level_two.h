// The treatment stage that follows a capture. It switches on the props and the tool of the current level, and runs the
// pull gesture that draws a thing out of the wound or opens the bear trap.
#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

// The levels on which the cutter works without a hint or a click, and takes no notice of taps.
bool IsPlainRingLevel(int level);
// Which way on the screen the finger must pull on the current level, in the current test variant.
Vec2 PullDirection();

class LevelTwo : public Component {
public:
    static inline Ref<LevelTwo> instance;

    void SetObjs();
    // Glides a tool to a local position, and then arms the pull.
    void MoveToFixPoint(float duration, Vec3 endpos, Ref<Object> localtrans);
    Routine RemoveThorn(float time);
    void Levelcomplete();
    void PawMoveUp();
    void AddRBtoTrap();
    Routine LoadNextScene();
    void ContinuesHaptic() { haptic.Run(); }

    Ref<Object> tutorial;      // Its second child holds the label.
    Ref<Object> tutorialHand;  // Its first child is the hand that pulls to the left.
    Ref<Object> tutorialBear;
    Ref<Object> tutorialTiger;
    Ref<Object> tutorialHandBear;
    Ref<Object> tutorialHandElephant;  // May be empty.
    std::vector<Ref<Object>> onBoarding;
    Ref<Object> tuser;  // The pull tool's parent.
    Ref<Object> cutter;
    Ref<Object> triggerObj;
    Ref<Object> thorn;  // Comes out along its own -z.
    Ref<Object> wood;
    Ref<Object> glass;
    Ref<Object> hook;
    Ref<Object> wound;
    Ref<Object> confetti;
    Ref<Object> trap;
    Ref<Object> ring;
    Ref<Object> injectionObj;
    Ref<Object> sucktionPipeObj;
    Ref<Object> giraffePanelObj;
    Ref<Object> nextLevelTriggerObj;
    Ref<Object> nailObj;
    Ref<Animator> bearPawAnim;
    Ref<Object> bearCameraObj;
    Ref<Object> mainCamera;

    bool levelComplete = false;
    bool sticked = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetUpRing();
    void SetUpTrap();
    void SetUpPull(Ref<Object> inPlaceOfThorn);
    void SetOnBoardingShown(bool shown);
    Routine StickToInfectedArea(float duration, Vec3 endpos, Ref<Object> localtrans);
    void ShowPullHint();
    void ReadPull();
    void DrawThornBack();
    void OpenTrap();

    Vec2 pullStart;
    Ref<Animator> trapAnim;
    HapticPulse haptic{HapticTypes::HeavyImpact};
};

}  // namespace tolvo::rescue
