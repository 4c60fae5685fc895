/*
 * Moves one runner each frame by the product of its base speed, a slowdown factor and a pause
 * switch, which the event handlers and timed routines change independently. Between shots
 * `ChangeSpeed` may vary the base speed to let the gap to `speedTarget` grow and shrink. A bullet
 * pauses the runner and then resumes it, and a net sets a slow pace. A runner with `reducesSpeed`
 * then winds down through `SlowToHalt`, and `LoadLevel` closes the stage.
 */
#include "capture/chase/chase_movement.h"

#include "capture/bullet/bullet_controller.h"
#include "capture/bullet/sniper_controller_zebra.h"
#include "capture/net/trap_shooter_lion_zebra.h"
#include "capture/staging.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "shell/level_manager.h"
#include "shell/level_three.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

constexpr float kNpcExtra = 0.25f;

constexpr float kShortestSteadyTime = 5;
constexpr float kLongestSteadyTime = 10;
constexpr float kFallenBehind = 2;
constexpr float kWidestGap = 1.5f;  // Times the gap at the start.
constexpr float kCatchingUp = 1.05f;
constexpr float kFallingBack = 0.95f;

constexpr float kNetFlightSpeed = 4;
constexpr float kNetFlightAnimationSpeed = 0.25f;
constexpr float kNetFlightTime = 1;
constexpr float kResumedSpeed = 20;
constexpr float kAttackAnimationSpeed = 0.8f;

constexpr float kDartDelay = 0.25f;
constexpr float kSlowDownTime = 5;
constexpr float kZebraSlowDownTime = 6;
constexpr float kSlowestFactor = 0.25f;

// The ending: each wait follows the one before.
constexpr float kUntilEnding = 0.2f;
constexpr float kUntilPreload = 2;
constexpr float kUntilFade = 1.2f;
constexpr float kUntilTreatment = 0.5f;

}  // namespace

void ChaseMovement::OnCreate() {
    myAnim = object->GetInChildren<Animator>();
}

void ChaseMovement::OnEnable() {
    TrapShooterLionZebra::stopForwardMovementZebra.Add(this, &ChaseMovement::StopMovementZebraFail);
    SniperControllerZebra::stopForwardMovement.Add(this, &ChaseMovement::StopMovementZebra);
    TrapShooterLionZebra::resumeForwardMovement.Add(this, &ChaseMovement::ResumeMovementJeep);
    TrapShooterLionZebra::stopForwardMovement.Add(this, &ChaseMovement::StopMovementTiger);
    BulletController::stopForwardMovement.Add(this, &ChaseMovement::StopMovement);
    BulletController::resumeForwardMovement.Add(this, &ChaseMovement::ResumeMovement);
    BulletController::resumeForwardMovement.Add(this, &ChaseMovement::StartReducingSpeed);
}

void ChaseMovement::OnDisable() {
    for (Event<>* event : {&TrapShooterLionZebra::stopForwardMovementZebra, &SniperControllerZebra::stopForwardMovement,
                           &TrapShooterLionZebra::resumeForwardMovement, &TrapShooterLionZebra::stopForwardMovement,
                           &BulletController::stopForwardMovement, &BulletController::resumeForwardMovement}) {
        event->Remove(this);
    }
}

void ChaseMovement::Start() {
    currentForwardSpeed = forwardSpeed;
    if (myAnim && isDeer) myAnim->Play("Run", 0, animationStart);
    if (!speedVaries) return;
    // Measured once, before the runner has moved; `GetSpeedFactor` judges every later gap against
    // it.
    initialDistance = Gap();
    if (!zebraLevel) speedChanges = StartRoutine(ChangeSpeed());
}

void ChaseMovement::Update() {
    // An extra keeps its quarter stride through a pause. At a speed of 10 it covers 12.5 units a
    // second, and 2.5 while paused; the others cover 10 and 0.
    const float strides = (pause ? 0 : 1) + (npc ? kNpcExtra : 0);
    object->Translate(kForward * (strides * Time::Delta() * currentForwardSpeed * speedFactor));
}

// Measured along x only, and positive while the target is ahead.
float ChaseMovement::Gap() const {
    return speedTarget->Position().x - object->Position().x;
}

// With a starting gap of 20, a gap above 22 picks 1.05 until it has closed to 20. Any other gap
// picks 0.95 until it has opened to 30, so the next turn tends to be a catch-up.
float ChaseMovement::GetSpeedFactor() {
    const bool behind = Gap() > initialDistance + kFallenBehind;
    newDist = behind ? initialDistance : initialDistance * kWidestGap;
    return behind ? kCatchingUp : kFallingBack;
}

Routine ChaseMovement::ChangeSpeed() {
    for (;;) {
        co_await Seconds(Random().Range(kShortestSteadyTime, kLongestSteadyTime));
        currentForwardSpeed = GetSpeedFactor() * forwardSpeed;
        // `newDist` is a plain copy of `initialDistance` when catching up, so the exact comparison
        // tells which way the gap has to move.
        do {
            co_await NextFrame();
        } while (newDist == initialDistance ? Gap() > newDist : Gap() < newDist);
        currentForwardSpeed = forwardSpeed;
    }
}

void ChaseMovement::SetAnimationSpeed(float speed) {
    if (myAnim) myAnim->speed = speed;
}

void ChaseMovement::SetPace(float speed, float animationSpeed) {
    currentForwardSpeed = speed;
    SetAnimationSpeed(animationSpeed);
}

void ChaseMovement::KeepSteadySpeed() {
    // The routine has to stop first, or it would go on writing `currentForwardSpeed` during the
    // slowdown. The reset below also cancels a correction that was half done.
    speedChanges.Stop();
    currentForwardSpeed = forwardSpeed;
}

void ChaseMovement::StopMovement() {
    pause = true;
    SetAnimationSpeed(BulletController::kSlowMotion);
}

void ChaseMovement::ResumeMovement() {
    pause = false;
    SetAnimationSpeed(1);
}

void ChaseMovement::StartReducingSpeed() {
    if (!reducesSpeed) return;
    KeepSteadySpeed();
    // On the zebra level the slowdown is started by `StopMovementZebra` instead, when the shot is
    // fired rather than when it lands.
    if (!zebraLevel) StartRoutine(ReduceSpeed());
}

void ChaseMovement::StopMovementZebra() {
    Log("{}", object->name);
    StartReducingSpeedZebra();
}

void ChaseMovement::StartReducingSpeedZebra() {
    if (!reducesSpeed) return;
    KeepSteadySpeed();
    StartRoutine(ReduceSpeedZebra());
}

void ChaseMovement::StopMovementTiger() {
    SetPace(kNetFlightSpeed, kNetFlightAnimationSpeed);
    // All runners that hear the event drop to the slow pace, but only the predator goes down.
    if (isTiger) StartRoutine(DestroyTigerScript());
}

void ChaseMovement::ResumeMovementJeep() {
    pause = false;
    SetPace(kResumedSpeed, 1);
}

void ChaseMovement::StopMovementZebraFail() {
    SetPace(kNetFlightSpeed, kNetFlightAnimationSpeed);
    if (isZebra) StartRoutine(DestroyTigerScript());
    if (isTiger || isJeep) StartRoutine(TigerAtack());
}

Routine ChaseMovement::DestroyTigerScript() {
    co_await Seconds(kNetFlightTime);
    SetAnimationSpeed(1);
    if (myAnim) myAnim->SetTrigger("Die");
    // This also ends `Update`, so the animal advances no further once its trigger is set.
    Destroy();
}

Routine ChaseMovement::TigerAtack() {
    co_await Seconds(kNetFlightTime);
    // The jeep only halts and keeps this component; the predator goes on to attack and gives its
    // component up.
    if (isJeep) {
        currentForwardSpeed = 0;
        co_return;
    }
    SetAnimationSpeed(kAttackAnimationSpeed);
    if (myAnim) myAnim->SetTrigger("Attack");
    Destroy();
}

Routine ChaseMovement::SlowToHalt(float seconds) {
    co_await Seconds(kDartDelay);
    for (float time = 0; time < seconds; time += Time::Delta()) {
        // The factor falls in a straight line but is held at a quarter. Over 5 seconds it is 0.5
        // after 2.5, reaches 0.25 after 3.75 and stays there, then drops to 0 when the loop ends.
        speedFactor = Clamp(1 - time / seconds, kSlowestFactor, 1);
        // The zebra level slows the playback itself, while other levels feed the animator's "Move"
        // value. The jeep of a zebra level gets both.
        if (zebraLevel) SetAnimationSpeed(speedFactor);
        if (myAnim && (isJeep || !zebraLevel)) myAnim->SetFloat("Move", speedFactor);
        co_await NextFrame();
    }
    speedFactor = 0;
}

void ChaseMovement::Drop() {
    myAnim->SetBool("Die", true);
    shell::SoundManager::instance->Roar();
}

Routine ChaseMovement::ReduceSpeed() {
    co_await SlowToHalt(kSlowDownTime);
    // A runner without an animator just stops here and does not end the stage.
    if (!myAnim) co_return;
    Drop();
    StartRoutine(LoadLevel());
}

Routine ChaseMovement::ReduceSpeedZebra() {
    co_await SlowToHalt(kZebraSlowDownTime);
    if (!myAnim) co_return;
    // On the zebra level the slowdown leaves playback at about a quarter, which would drag out the
    // fall as well.
    SetAnimationSpeed(1);
    Drop();
    Log("{}", object->name);
    confeteeObj->Show();
    shell::SoundManager::instance->Confetee();
    // Several runners can reach this point, so the flag keeps the task and the scene change to
    // those marked as leader.
    if (!leader) co_return;
    shell::LevelManager::instance->OnTaskComplete();
    StartRoutine(LoadLevel());
}

Routine ChaseMovement::LoadLevel() {
    co_await Seconds(kUntilEnding);
    // Here the stage ends by enabling the next controller, and no scene is loaded.
    if (!zebraLevel) {
        levelThree->SetEnabled(true);
        co_return;
    }
    co_await Seconds(kUntilPreload);
    // Runs beside the waits below, so loading overlaps the fade. Activation comes 0.2 + 2 + 1.2 +
    // 0.5 = 3.9 seconds after the fall.
    StartRoutine(LoadScene());
    co_await Seconds(kUntilFade);
    fadePanelObj->Show();
    co_await Seconds(kUntilTreatment);
    asyncOperation.Activate();
}

Routine ChaseMovement::LoadScene() {
    return PreloadInto(&asyncOperation, "Level2");
}

}  // namespace tolvo::capture
