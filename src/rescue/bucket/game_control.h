// The sequencer of the bucket truck rescue. One stick first drives the truck and its boom to a target, and then steers
// a second bucket to the animal. The stick's axes are reversed, to suit a camera that looks towards -z.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tolvo {
class Animator;
class ParticleSystem;
}  // namespace tolvo

namespace tolvo::ui {
class Joystick;
}

namespace tolvo::shell {
class LevelThree;
class LookAt;
class WheelScript;
}  // namespace tolvo::shell

namespace tolvo::rescue {

class PartMovementScript;
class PartRotationScript;

class GameControl : public Component {
public:
    // What a `TargetScript` may report.
    static constexpr int kSwapTarget = 1;
    static constexpr int kDogTarget = 2;
    static constexpr int kBirdTarget = 3;

    // The boom is turning; the truck or the bucket is asked to move.
    static inline bool playRotSound = false;
    static inline bool playMoveSound = false;

    void BucketTrigger(int targetNumber);
    // Flies to the bucket's view.
    void StartCameraAnimation();
    void PlayConfetti();
    void OnLevelComplete();
    void Restart();
    bool playerMoving() const;

    Ref<ui::Joystick> joystick;
    Ref<Object> joyStickHandle;
    Ref<Object> mainCamTransform;
    Ref<Object> camPos1, camPos2, camPos3;  // The views of the truck, of the bucket and of the ending.
    Ref<Object> bucket1, bucket2, targetBucket2, bucketFinalPosition;
    Ref<Object> dog, birdStuck, birdFree, ropeAnim;
    Ref<shell::LookAt> birdLookAt;
    Ref<PartMovementScript> truckMovement, bucketMovement;
    Ref<PartRotationScript> verticleMovement;
    Ref<Animator> characterAnim, fadePanel, dogAnim;
    std::vector<Ref<shell::WheelScript>> wheels;
    Ref<ParticleSystem> confetti;
    Ref<shell::LevelThree> levelthree;

    bool controlsEnabled = false;
    bool controlTruck = false;
    bool bucketVerticalControl = false;
    bool bucketControl = false;

private:
    void Start() override;
    void Update() override;

    void FlyCamera();
    void EndFlight();
    void Steer();
    void SwapBuckets();
    void Arrive(bool atDog);
    void Jolt();
    Routine Ending(bool ofDog);
    void RevealAnimal(bool isDog);

    Ref<Object> camTarget;
    bool playCameraAnimation = false;
    int animationCount = 1;
};

}  // namespace tolvo::rescue
