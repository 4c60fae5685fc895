/*
 * Keeps the list of running tweens and moves them on. Custom adds a State to the list, which owns
 * it, while Tween handles hold weak pointers and change its settings through With. Advance adds
 * the clock's step to each tween, begins it once its delay is over, shows its value and queues its
 * completion. Settle drops the dead ones and makes new From tweens jump. Cancelling only sets a
 * flag, and the entry stays in the list until Settle.
 */
#include "platform/tween/tween.h"

#include "platform/journal.h"
#include "platform/services/log.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween_runner.h"

namespace tolvo {

struct Tween::State {
    Ref<Object> owner;
    std::vector<EntityId> dependencies;
    std::function<tween::Apply()> begin;
    tween::Apply apply;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::uint64_t sequence = 0;
    // Includes the delay.
    double elapsed = 0;
    // Both clocks are followed, so a tween can be switched to unscaled time later without a jump.
    double scaledSeen = 0;
    double unscaledSeen = 0;
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    int legs = 1;
    Loop loop = Loop::Restart;
    bool unscaled = false;
    bool reversed = false;
    bool paused = false;
    bool begun = false;
    bool ended = false;
    int legsNoted = 1;
    const char* label = nullptr;
    Vec3 goal{};

    bool IsAlive() const { return !ended && owner && std::ranges::all_of(dependencies, &EntityId::IsValid); }
};

namespace {

using State = Tween::State;

// Oldest first, which is what lets the newest win.
std::vector<std::shared_ptr<State>> running;

// A callback that throws a standard exception ends its own tween and is reported, and the rest of
// the list still runs.
template <class Call>
void Guarded(State& state, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        state.ended = true;
        ReportFailure(
            fmt::format("tween on \"{}\": {}", state.owner ? state.owner->Path() : "(destroyed)", error.what()));
    }
}

void Begin(State& state) {
    state.begun = true;
    if (state.label && state.owner) {
        Journal::Note(Journal::Kind::Motion, *state.owner, "tween", state.label, state.seconds, state.goal);
    }
    // Goes before begin, so a change it makes to the object counts towards the start value. It may
    // also cancel the tween, hence the check after it.
    if (state.onStart) state.onStart();
    if (state.IsAlive() && state.begin) state.apply = state.begin();
}

// Each leg of a looped tween after its first, as it begins.
void NoteLegs(State& state, int begun) {
    if (!state.label || !state.owner) return;
    for (; state.legsNoted < begun; ++state.legsNoted) {
        Journal::Note(Journal::Kind::Motion, *state.owner, "tween leg", state.label, state.seconds, state.goal);
    }
}

void Show(const State& state, int leg, float t) {
    // Legs count from 0, and the odd ones flip t before the ease, so the way back retraces the way
    // out.
    const bool back = state.loop == Loop::PingPong && leg % 2 == 1;
    float progress = Eased(state.ease, back ? 1 - t : t);
    // Each leg goes on from the end of the last: halfway through leg 2, a linear move from 0 to 10
    // has progress 2.5 and stands at 25.
    if (state.loop == Loop::Incremental) progress += static_cast<float>(leg);
    if (state.apply) state.apply(state.reversed ? 1 - progress : progress);
}

void Complete(State& state) {
    // The tween may have been cancelled since it was queued. It is marked as ended before its
    // callback runs, so the callback already sees it as finished.
    if (!state.IsAlive()) return;
    state.ended = true;
    if (state.onComplete) Guarded(state, state.onComplete);
}

void AdvanceOne(const std::shared_ptr<State>& handle) {
    State& state = *handle;
    // Both clocks are read even while paused, so paused time is dropped and not made up for on
    // resuming. A tween made this frame has a step of 0 and waits for the next.
    const double scaledStep = Time::Now() - std::exchange(state.scaledSeen, Time::Now());
    const double unscaledStep = Time::UnscaledNow() - std::exchange(state.unscaledSeen, Time::UnscaledNow());
    const double step = state.unscaled ? unscaledStep : scaledStep;
    if (state.paused || step == 0) return;
    state.elapsed += step;
    if (!Scheduler::IsDue(state.delay, state.elapsed)) return;
    if (!state.begun) Begin(state);
    if (!state.IsAlive()) return;

    const double time = std::max(state.elapsed - state.delay, 0.0);
    const int legs = std::max(state.legs, 1);
    const double length = static_cast<double>(state.seconds) * legs;
    // Three legs of 0.5 seconds end at 1.5. A tween without length ends at once even if looped
    // forever, which also keeps the divisions below away from zero.
    if (state.seconds <= 0 || (state.legs != kForever && Scheduler::IsDue(length, time))) {
        if (state.seconds > 0) NoteLegs(state, legs);
        // Shows the last leg at exactly t = 1, however late the frame is. With a ping-pong of two
        // legs that is leg 1 flipped, so it ends back at the start.
        Show(state, legs - 1, 1);
        // The lambda holds the shared pointer, so the state lives until the scheduler is done with
        // it.
        Scheduler::FireThisFrame(time - length, state.sequence, [handle] { Complete(*handle); });
    } else {
        // At 0.5 seconds a leg, a time of 0.7 is leg 1 at t = 0.4.
        const double leg = std::floor(time / state.seconds);
        NoteLegs(state, static_cast<int>(leg) + 1);
        Show(state, static_cast<int>(leg), static_cast<float>(time / state.seconds - leg));
    }
    if (state.onUpdate) state.onUpdate();
}

template <class Change>
Tween With(const std::weak_ptr<State>& handle, Change change) {
    // Once the tween is gone this changes nothing but still returns a handle, so a chain of calls
    // goes on.
    if (const auto state = handle.lock()) change(*state);
    return Tween(handle);
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
    return With(state, [&](State& s) { s.ease = ease; });
}

Tween Tween::Delayed(float seconds) const {
    return With(state, [&](State& s) { s.delay = seconds; });
}

Tween Tween::Looped(int legs, Loop loop) const {
    return With(state, [&](State& s) {
        s.legs = legs < 0 ? kForever : legs;
        s.loop = loop;
    });
}

Tween Tween::Unscaled() const {
    return With(state, [](State& s) { s.unscaled = true; });
}

Tween Tween::From() const {
    return With(state, [](State& s) { s.reversed = true; });
}

Tween Tween::OnStart(std::function<void()> call) const {
    return With(state, [&](State& s) { s.onStart = std::move(call); });
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    return With(state, [&](State& s) { s.onUpdate = std::move(call); });
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return With(state, [&](State& s) { s.onComplete = std::move(call); });
}

Tween Tween::While(const Entity* other) const {
    return With(state, [&](State& s) { s.dependencies.push_back(other->Id()); });
}

Tween Tween::Labelled(const char* label, Vec3 goal) const {
    return With(state, [&](State& s) {
        s.label = label;
        s.goal = goal;
    });
}

bool Tween::IsRunning() const {
    const auto locked = state.lock();
    return locked && locked->IsAlive();
}

void Tween::SetPaused(bool paused) const {
    With(state, [&](State& s) { s.paused = paused; });
}

void Tween::Cancel() const {
    With(state, [](State& s) { s.ended = true; });
}

namespace tween {

Tween Custom(Ref<Object> owner, float seconds, std::function<Apply()> begin) {
    const auto state = std::make_shared<State>();
    state->owner = &*owner;
    state->begin = std::move(begin);
    // Negative and NaN lengths become 0.
    state->seconds = seconds > 0 ? seconds : 0;
    state->sequence = Scheduler::NextSequence();
    state->scaledSeen = Time::Now();
    state->unscaledSeen = Time::UnscaledNow();
    running.push_back(state);
    return Tween(state);
}

void Cancel(Ref<Object> target) {
    // Flags and doesn't erase, because a callback can get here while Advance is walking the list.
    for (const auto& state : running) state->ended |= state->owner.Id() == target.Id();
}

void CancelAll() {
    for (const auto& state : running) state->ended = true;
}

bool IsTweening(Ref<Object> target) {
    return std::ranges::any_of(running,
                               [&](const auto& state) { return state->owner.Id() == target.Id() && state->IsAlive(); });
}

// Both loops go by index and hold their tween, since a callback may start new ones.
void Advance() {
    for (std::size_t i = 0; i < running.size(); ++i) {
        const std::shared_ptr<State> state = running[i];
        if (state->IsAlive()) Guarded(*state, [&] { AdvanceOne(state); });
    }
}

void Settle() {
    std::erase_if(running, [](const auto& state) { return !state->IsAlive(); });
    for (std::size_t i = 0; i < running.size(); ++i) {
        State& state = *running[i];
        // Tweens that aren't reversed, or that have a delay, are left to begin in AdvanceOne.
        if (!state.reversed || state.begun || state.delay > 0 || !state.IsAlive()) continue;
        Guarded(state, [&] {
            Begin(state);
            // Progress 0 reversed is 1, which is the given value.
            Show(state, 0, 0);
        });
    }
}

}  // namespace tween

}  // namespace tolvo
