// One runner of a chase: an animal or the jeep, moving along its own forward axis, which points along +x.
// Every runner hears every shot and reacts by its flags. The one that is darted slows to a halt and ends the stage.
#pragma once

#include "platform/scene/scene.h"

namespace tolvo {
class Animator;
}
namespace tolvo::shell {
class LevelThree;
}

namespace tolvo::capture {

class ChaseMovement : public Component {
public:
    // For a bullet-camera shot.
    void StopMovement();
    void ResumeMovement();
    void StartReducingSpeed();
    void StopMovementZebra();
    void StartReducingSpeedZebra();
    // For a net.
    void StopMovementTiger();
    void ResumeMovementJeep();
    void StopMovementZebraFail();

    // Also chooses the gap at which the change of speed will end.
    float GetSpeedFactor();

    Ref<Object> confeteeObj;
    Ref<Object> fadePanelObj;
    Ref<shell::LevelThree> levelThree;
    Ref<Object> speedTarget;
    float forwardSpeed = 10;
    float animationStart = 0;   // How far into its stride a deer starts, from 0 to 1.
    bool reducesSpeed = false;  // Slows down after the shot.
    bool speedVaries = false;   // Falls behind `speedTarget` and catches up, by turns.
    bool isDeer = false;
    bool isTiger = false;  // The predator.
    bool isJeep = false;
    bool isZebra = false;
    bool npc = false;  // A quarter faster, and never quite stops.
    bool zebraLevel = false;
    bool leader = false;  // Opens the treatment scene after the zebra chase.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    float Gap() const;
    void SetPace(float speed, float animationSpeed);
    void SetAnimationSpeed(float speed);
    void KeepSteadySpeed();
    void Drop();
    Routine ChangeSpeed();
    Routine SlowToHalt(float seconds);
    Routine ReduceSpeed();
    Routine ReduceSpeedZebra();
    Routine DestroyTigerScript();
    Routine TigerAtack();
    Routine LoadLevel();
    Routine LoadScene();

    Ref<Animator> myAnim;
    SceneLoad asyncOperation;
    RoutineHandle speedChanges;
    float speedFactor = 1;
    float currentForwardSpeed = 0;
    float initialDistance = 0;
    float newDist = 0;
    bool pause = false;
};

}  // namespace tolvo::capture
