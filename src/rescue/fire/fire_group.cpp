/*
 * Counts down the remaining water time in the frames when `extinguishing` is set, and raises
 * `onExtinguised` once, guarded by `done`.
 */
#include "rescue/fire/fire_group.h"

#include "platform/physics/physics.h"
#include "platform/time/time.h"
#include "rescue/common/idle_pulse.h"
#include "rescue/fire/kangroo_movement.h"

namespace tolvo::rescue {
namespace {

constexpr float kPulsePeriod = 0.25f;

}  // namespace

void FireGroup::Extinguishing(bool state) {
    extinguishing = state;
    // The old loop is stopped first, so that two calls with true in a row don't leave two pulses
    // running.
    hapticLoop.Stop();
    if (state) hapticLoop = StartRoutine(PulseEvery(kPulsePeriod));
}

void FireGroup::Update() {
    if (done || !extinguishing) return;
    extinguishTime -= Time::Delta();
    if (extinguishTime > 0) return;
    done = true;
    onExtinguised();
}

void FireGroup::KangarooEscape() {
    const std::optional<RayHit> ground = Physics::Raycast({escapePoint->Position(), -kUp});
    for (const Ref<KangrooMovement>& kangaroo : FindAll<KangrooMovement>()) {
        // Clearing this stops the animal's own `Update` from picking a new random point when it
        // gets near one.
        kangaroo->isTrapped = false;
        // Without ground below, the zero vector is passed, which `ChangePoint` takes as a request
        // for a random point.
        kangaroo->ChangePoint(ground ? ground->point : kZero);
    }
}

}  // namespace tolvo::rescue
