/*
 * Passes a component's requests on to the world and the scheduler after a few checks of its own.
 * Starting a routine or a timed call sets `ranRoutines` before the scheduler takes over, while
 * stopping them is passed on without any check.
 */
#include "platform/scene/component.h"

#include "platform/journal.h"
#include "platform/scene/world.h"
#include "platform/services/log.h"
#include "platform/time/scheduler.h"

namespace tolvo {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(lifeCycle.enabled, enabled) == enabled) return;
    if (Journal::IsListening() && object) {
        Journal::Note(Journal::Kind::Sight, *object, enabled ? "enable" : "disable",
                      Journal::NameOfType(typeid(*this)));
    }
    World::Refresh(*this);
}

void Component::Destroy(float delay) {
    World::Doom({}, this, delay);
}

void Component::DestroyNow() {
    World::DestroyNow(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A component that is not yet attached has an empty `object`, and using that throws instead of
    // returning an empty handle.
    if (!IsAlive() || !object->IsActive()) return {};
    lifeCycle.ranRoutines = true;
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Scheduler::StopRoutines(*this);
}

Timer Component::After(float seconds, std::function<void()> call) {
    // The -1 reaches the scheduler as the period: `After(2, f)` ends as `Scheduler::Call(*this, 2,
    // -1, f)`.
    return Every(seconds, -1, std::move(call));
}

Timer Component::Every(float firstDelay, float period, std::function<void()> call) {
    if (!IsAlive()) return {};
    lifeCycle.ranRoutines = true;
    return Scheduler::Call(*this, firstDelay, period, std::move(call));
}

void Component::CancelDelayedCalls() {
    Scheduler::CancelCalls(*this);
}

void Component::ReportError(const std::exception& error) const {
    ReportFailure(fmt::format("{} on \"{}\": {}", ReadableName(typeid(*this)), object ? object->Path() : "(destroyed)",
                              error.what()));
}

}  // namespace tolvo
