/*
 * Keeps rescheduling `ChangeSpeed` after a random wait, and each call measures the distance
 * afresh.
 */
#include "capture/chase/tiger_stealth.h"

#include "platform/animation/animator.h"
#include "platform/base/random.h"

namespace tolvo::capture {
namespace {

constexpr float kShortestWait = 1.5f;
constexpr float kLongestWait = 4;

}  // namespace

void TigerStealth::ChangeSpeedLater() {
    After(Random().Range(kShortestWait, kLongestWait), &TigerStealth::ChangeSpeed);
}

void TigerStealth::ChangeSpeed() {
    const bool close = Distance(object->Position(), target->Position()) <= targetDistance;
    object->Get<Animator>()->SetFloat("Speed", close ? 0 : Random().Range(minSpeed, maxSpeed));
    // Once the target is in range nothing more is scheduled, so the halt lasts even if the target
    // moves away.
    if (!close) ChangeSpeedLater();
}

}  // namespace tolvo::capture
