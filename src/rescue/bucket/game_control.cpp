/*
 * Sequences the rescue through timers, camera flights and flags. A flight ends by turning on the
 * controls for its stage: truck and boom after the first, the second bucket after the next. While
 * they are on, Steer passes the stick to the movement scripts, until BucketTrigger reports a
 * target and either swaps the buckets, which leads to the second flight, or starts the ending.
 * Both outcomes turn the controls off and free the camera from the view it was attached to.
 */
#include "rescue/bucket/game_control.h"

#include "platform/animation/animator.h"
#include "platform/render/lighting.h"
#include "platform/render/particle_system.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls.h"
#include "rescue/bucket/parts.h"
#include "rescue/common/feedback.h"
#include "shell/level_manager.h"
#include "shell/level_three.h"
#include "shell/small/movers.h"

namespace tolvo::rescue {
namespace {

using shell::LevelManager;

constexpr float kShadowDistance = 20;
constexpr float kIntroTime = 2;
constexpr float kFlightRate = 3;
constexpr float kFlightSnap = 0.025f;
constexpr float kBucketDepthRate = 1.5f;
constexpr Vec3 kJolt{0, 0, 0.3f};
constexpr float kJoltTime = 0.25f;
constexpr float kConfettiDelay = 0.4f;
constexpr float kSwapPause = 1;
constexpr float kCheerTime = 2;
constexpr float kFadeTime = 1;
constexpr float kRevealTime = 2;
constexpr int kArmsLayer = 1;
constexpr float kPickUpFrom = 0.9f;

}  // namespace

void GameControl::Start() {
    Lighting::Current().shadowDistance = kShadowDistance;
    // These are static and outlive the scene, so a new run must clear what the last one left.
    playRotSound = playMoveSound = false;
    camTarget = camPos1;
    After(kIntroTime, [this] { playCameraAnimation = true; });
}

void GameControl::Update() {
    if (playCameraAnimation) FlyCamera();
    if (controlsEnabled) Steer();
}

void GameControl::StartCameraAnimation() {
    camTarget = camPos2;
    // Tells EndFlight that this is the second flight, so it hands over the bucket and not the
    // truck.
    animationCount = 2;
    playCameraAnimation = true;
}

void GameControl::FlyCamera() {
    // Each frame covers a share of what is left. At 60 frames a second that is 0.05, so a gap of 1
    // unit falls below kFlightSnap after about 72 frames, or 1.2 seconds.
    const float share = Time::Delta() * kFlightRate;
    mainCamTransform->SetPosition(Lerp(mainCamTransform->Position(), camTarget->Position(), share));
    mainCamTransform->SetRotation(Slerp(mainCamTransform->Rotation(), camTarget->Rotation(), share));
    // Only the position decides the end; EndFlight sets the exact rotation, whatever turn is left.
    if (Distance(mainCamTransform->Position(), camTarget->Position()) < kFlightSnap) EndFlight();
}

void GameControl::EndFlight() {
    mainCamTransform->SetPosition(camTarget->Position());
    mainCamTransform->SetRotation(camTarget->Rotation());
    // From here the camera is carried along by whatever moves the view.
    mainCamTransform->SetParent(camTarget);
    joyStickHandle->Show();
    // The level manager may be absent here, and the flight must still hand over the controls.
    if (LevelManager::instance) LevelManager::instance->EnableSafariBtn();
    controlsEnabled = true;
    playCameraAnimation = false;
    if (animationCount == 1) {
        controlTruck = bucketVerticalControl = true;
    } else {
        targetBucket2->Show();
        bucketControl = true;
    }
}

void GameControl::Steer() {
    const Vec2 request = -joystick->Direction();
    if (controlTruck) {
        truckMovement->MovePart({request.x, 0, 0});
        for (const auto& wheel : wheels) wheel->rotationSpeed = request.x;
    }
    if (bucketVerticalControl) verticleMovement->MovePart(request.y);
    if (bucketControl) bucketMovement->MovePart({request.x, request.y * kBucketDepthRate, 0});
    // MovePart has just updated playMoveSound, while playRotSound comes from the boom's own
    // Update. Either one is enough to keep the engine sounding.
    PlaySound(playRotSound || playMoveSound ? &SoundManager::PlayTruckSound : &SoundManager::StopTruckSound);
}

void GameControl::BucketTrigger(int targetNumber) {
    if (targetNumber == kSwapTarget) SwapBuckets();
    // Both animals share one ending and differ only in the flag. Any other number does nothing.
    if (targetNumber == kDogTarget || targetNumber == kBirdTarget) Arrive(targetNumber == kDogTarget);
}

void GameControl::SwapBuckets() {
    TickTask();
    bucket1->Hide();
    bucket2->Show();
    // The movement scripts ease towards the last request in their own Update, so turning off the
    // controls alone would leave them gliding.
    verticleMovement->SetEnabled(false);
    truckMovement->SetEnabled(false);
    for (const auto& wheel : wheels) wheel->TriggerRotation(false);
    controlsEnabled = controlTruck = bucketVerticalControl = bucketControl = false;
    playRotSound = playMoveSound = false;
    Jolt();
    After(kConfettiDelay, &GameControl::PlayConfetti);
    // The flight waits until the jolt, which takes 0.25 s, is over, since both move the camera.
    After(kSwapPause, &GameControl::StartCameraAnimation);
}

void GameControl::Arrive(bool atDog) {
    TickTask();
    joyStickHandle->Hide();
    bucketMovement->SetEnabled(false);
    controlsEnabled = bucketControl = false;
    Jolt();
    // Only the dog's ending has a fixed place for the bucket; at the bird it stays where it was
    // steered.
    if (atDog) bucket2->SetPosition(bucketFinalPosition->Position());
    characterAnim->SetBool("Celebrate", true);
    StartRoutine(Ending(atDog));
}

// The machine stops with a bump.
void GameControl::Jolt() {
    PlaySound(&SoundManager::StopTruckSound);
    // Detached first, so that the punch plays on a camera no longer carried by the truck or
    // bucket.
    mainCamTransform->SetParent({});
    tween::Punch(mainCamTransform, tween::Property::Position, kJolt, kJoltTime).Eased(Ease::InOutSine);
    Vibrate(HapticTypes::HeavyImpact);
}

// Cheering lasts 2 s and the fade 1 s. The animal, the character's pose and the camera are then
// changed in one go before the fade is reversed, and the level completes 2 s later, 5 s after
// arrival.
Routine GameControl::Ending(bool ofDog) {
    co_await Seconds(kCheerTime);
    fadePanel->SetEnabled(true);
    co_await Seconds(kFadeTime);
    After(kConfettiDelay, &GameControl::PlayConfetti);
    characterAnim->object->SetRotation(kNoRotation);
    characterAnim->Play("PickUp", kArmsLayer, kPickUpFrom);
    characterAnim->SetBool("Celebrate", false);
    // The third tick of a full run, after the swap and the arrival.
    TickTask();
    RevealAnimal(ofDog);
    mainCamTransform->SetPosition(camPos3->Position());
    mainCamTransform->SetRotation(camPos3->Rotation());
    fadePanel->SetTrigger("Reverse");
    levelthree->SetEnabled(true);
    After(kRevealTime, &GameControl::OnLevelComplete);
}

void GameControl::RevealAnimal(bool isDog) {
    // The dog is swapped for its animated double, while the bird also gets its look-at script and
    // the rope.
    if (isDog) {
        dogAnim->object->Show();
        dog->Hide();
    } else {
        birdStuck->Hide();
        birdFree->Show();
        birdLookAt->SetEnabled(true);
        ropeAnim->Show();
    }
}

void GameControl::PlayConfetti() {
    confetti->Play();
    PlaySound(&SoundManager::Confetee);
}

void GameControl::OnLevelComplete() {
    LevelManager::instance->LevelComplete();
}

void GameControl::Restart() {
    LevelManager::instance->Begining();
}

// Exact comparison: the slightest push of the stick counts as moving.
bool GameControl::playerMoving() const {
    return joystick->Direction() != Vec2();
}

}  // namespace tolvo::rescue
