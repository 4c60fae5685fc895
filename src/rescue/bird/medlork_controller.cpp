/*
 * Moves the bird's rescue along with four flags that Update checks every frame, each switching on
 * one motion. Holding drives MovePin until the pin is out; Recover then flips the other flags on a
 * timetable and ends in LevelUp. The flags are independent, so motions can overlap, as the
 * camera's does with the bird's.
 */
#include "rescue/bird/medlork_controller.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/services/log.h"
#include "platform/time/time.h"

namespace tolvo::rescue {
namespace {

constexpr float kPinSpeed = 0.1f;
constexpr float kPinOutWithin = 0.0001f;
constexpr float kFlightRate = 1.f / 3;

constexpr float kRestAfterPin = 1;
constexpr float kStirTime = 0.5f;
constexpr float kRiseTime = 2.5f;
constexpr float kCameraLead = 1;
constexpr float kFlightTime = 2;

// Covers a share of the remaining way equal to the frame time, so a 0.02 s frame closes 2% of the
// gap. The motion slows as it nears the goal and has no moment of arrival.
void EaseTowards(Object& mover, const Object& goal) {
    mover.SetPosition(Lerp(mover.Position(), goal.Position(), Time::Delta()));
    mover.SetRotation(Slerp(mover.Rotation(), goal.Rotation(), Time::Delta()));
}

}  // namespace

void Medlork_Controller::Start() {
    aSource = object->Get<AudioSource>();
}

void Medlork_Controller::Update() {
    if (Input::Held() && canMove) MovePin();
    if (reset) ResetBird();
    if (isCutscene) CutScene();
    if (canFly) Fly();
}

void Medlork_Controller::MovePin() {
    if (Distance(pin->Position(), pinTarget->Position()) > kPinOutWithin) {
        // A steady pace, unlike the easing elsewhere: a pin 0.5 units from its target takes 5
        // seconds of holding.
        pin->SetPosition(MoveTowards(pin->Position(), pinTarget->Position(), kPinSpeed * Time::Delta()));
    } else {
        // Cleared so that Recover starts only once, however long the finger stays down.
        canMove = false;
        pin->GetInChildren<Animator>()->SetEnabled(true);
        StartRoutine(Recover());
    }
    wound->SetLocalScale(Lerp(wound->LocalScale(), kZero, Time::Delta()));
}

void Medlork_Controller::ResetBird() {
    EaseTowards(*object, *birdResetPos);
}

void Medlork_Controller::CutScene() {
    EaseTowards(*cam, *camTarget);
}

void Medlork_Controller::Fly() {
    object->SetPosition(Lerp(object->Position(), birdFlyPos->Position(), kFlightRate * Time::Delta()));
}

Routine Medlork_Controller::Recover() {
    co_await Seconds(kRestAfterPin);
    object->Get<Animator>()->SetTrigger("ReSet");
    co_await Seconds(kStirTime);
    // Counted from the pin coming out, the bird rises at 1.5 s, the camera leaves at 4 s, the
    // flight starts at 5 s and the level ends at 7 s.
    reset = true;
    co_await Seconds(kRiseTime);
    isCutscene = true;
    co_await Seconds(kCameraLead);
    // ResetBird and Fly both set the bird's position, so one must stop as the other starts.
    reset = false;
    canFly = true;
    co_await Seconds(kFlightTime);
    LevelUp();
}

void Medlork_Controller::LevelUp() {
    aSource->volume = 0;
    conffeti->Show();
    levelManager->Show();
    Log("Level up here");
}

}  // namespace tolvo::rescue
