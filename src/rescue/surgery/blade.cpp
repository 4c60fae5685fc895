/*
 * Listens to the finger while enabled, moves the scalpel along the line to `endPoint` and opens
 * the wound by the share of the way covered, until the manager is told that the cut is done.
 */
#include "rescue/surgery/blade.h"

#include "platform/time/time.h"
#include "rescue/surgery/operation_manager.h"

namespace tolvo::rescue {
namespace {

constexpr float kFullyOpen = 100;
constexpr float kOpenEnough = 99;

}  // namespace

void Blade::OnEnable() {
    Input::Events().update.Add(this, &Blade::HandleFingerUpdate);
}

void Blade::OnDisable() {
    Input::Events().update.Remove(this);
}

void Blade::Start() {
    startPos = object->Position();
    maxDistance = Distance(startPos, endPoint->Position());
    woundSkin->SetBlendWeight(0, 0);
}

void Blade::HandleFingerUpdate(const Finger& finger) {
    // A finger left down from the scene before is heard ahead of the start.
    if (maxDistance == 0) return;
    ContinuesHaptic();
    const Vec3 end = endPoint->Position();
    // A finger moving down has a negative delta, hence the sign; moving up backs the blade away
    // from the end.
    const Vec3 moved = MoveTowards(object->Position(), end, -finger.delta.y * Time::Delta() * movementSpeed);
    // Backing up has no limit of its own, so the start caps it.
    object->SetPosition(moved.y > startPos.y ? startPos : moved);
    // With 1 unit left of 4 the weight is 75.
    woundSkin->SetBlendWeight(0, InverseLerp(maxDistance, 0, Distance(object->Position(), end)) * kFullyOpen);
    if (woundSkin->BlendWeight(0) < kOpenEnough) return;
    PlaySound(&SoundManager::StopSound);
    OperationManager::instance->OnCuttingComplete();
}

void Blade::WorkDone() {
    OperationManager::instance->WorkDone();
}

}  // namespace tolvo::rescue
