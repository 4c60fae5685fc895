/*
 * Runs layered state machines whose states are clips and whose transitions read named parameters.
 * The public methods edit or query the `Machine`, which picks the states, while its `Mixer` holds
 * the playback and writes the poses. In each step the idle layers enter their entry state, then
 * every layer in turn plays on and may take one transition, then used triggers are cleared, and
 * last come root motion and the pose. Cues and state events run inside that step and can change
 * states or hide the object, so the current state is checked again after them.
 */
#include "platform/animation/animator.h"

#include <deque>

#include "platform/animation/mixer.h"
#include "platform/journal.h"
#include "platform/scene/roster.h"
#include "platform/services/log.h"
#include "platform/time/time.h"

namespace tolvo {

Animator::Transition& Animator::Transition::OnTrigger(std::string parameter) {
    conditions.push_back({std::move(parameter), Test::Trigger});
    return *this;
}

Animator::Transition& Animator::Transition::When(std::string parameter, bool value) {
    conditions.push_back({std::move(parameter), value ? Test::Set : Test::Clear});
    return *this;
}

Animator::Transition& Animator::Transition::WhenEquals(std::string parameter, int value) {
    conditions.push_back({std::move(parameter), Test::Equals, static_cast<float>(value)});
    return *this;
}

Animator::Transition& Animator::Transition::WhenAbove(std::string parameter, float value) {
    conditions.push_back({std::move(parameter), Test::Above, value});
    return *this;
}

Animator::Transition& Animator::Transition::WhenBelow(std::string parameter, float value) {
    conditions.push_back({std::move(parameter), Test::Below, value});
    return *this;
}

Animator::Transition& Animator::Transition::AtExitTime(float normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}

Animator::Transition& Animator::Transition::Fade(float seconds) {
    fade = seconds;
    return *this;
}

Animator::Transition& Animator::State::To(std::string state) {
    // The list never moves its elements, so the returned reference survives later additions.
    Transition& transition = transitions.emplace_back();
    transition.target = std::move(state);
    return transition;
}

Animator::State& Animator::State::Then(std::string state, float fade) {
    // No condition is added, so the clip's end alone decides: a 2 second clip at normal speed
    // moves on after 2 seconds.
    To(std::move(state)).AtExitTime().Fade(fade);
    return *this;
}

struct Animator::Machine {
    const Animator* owner = nullptr;  // For the journal.
    // The speed last noted in the journal, so that only a change is noted.
    float speedHeard = 1;
    struct Parameter {
        std::string name;
        float value = 0;
        float initial = 0;  // What it goes back to when the machine starts over.
        // Marks a trigger that a transition took in this step. Its value stays up until all layers
        // have been advanced.
        bool spent = false;
    };
    struct Layer {
        std::list<State> states;
        std::list<Transition> fromAny;
        std::string entry;
        State* current = nullptr;
    };

    // A deque grows at its end without moving what it holds, so references to earlier layers stay
    // good.
    std::deque<Layer> layers;
    std::vector<Parameter> parameters;
    Mixer mixer;
    // Until this is set, `Set` also moves a parameter's initial value. What was set before the
    // first run is therefore what a restart returns to.
    bool hasRun = false;

    Layer& LayerAt(int layer) {
        // Asking for a layer creates it and those below it: layer 2 of an empty machine makes
        // three. A negative number gets past this test and makes `at` throw.
        if (layer >= std::ssize(layers)) layers.resize(layer + 1);
        return layers.at(layer);
    }

    State* Find(std::string_view name, int layer) {
        for (State& state : LayerAt(layer).states) {
            if (state.clip.name == name) return &state;
        }
        return nullptr;
    }

    State& Require(std::string_view name, int layer) {
        State* state = Find(name, layer);
        if (!state) Fail("no animation state \"{}\" on layer {}", name, layer);
        return *state;
    }

    // Finds or creates a parameter. The index stays right for the machine's life, because
    // parameters are only ever appended; the conditions depend on this when they cache it. With
    // three parameters known, a new name gets index 3.
    int IndexOf(std::string_view name) {
        const auto found = std::ranges::find(parameters, name, &Parameter::name);
        const int index = static_cast<int>(found - parameters.begin());
        if (found == parameters.end()) parameters.push_back({std::string(name)});
        return index;
    }

    // Use the reference at once: naming a new parameter can reallocate the vector and leave it
    // dangling.
    Parameter& Named(std::string_view name) { return parameters[IndexOf(name)]; }

    void Set(std::string_view name, float value) {
        Parameter& parameter = Named(name);
        parameter.value = value;
        if (!hasRun) parameter.initial = value;
    }

    float NormalizedTime(int layer) const {
        const Clip* clip = mixer.Playing(layer);
        if (!clip) return 0;
        // A clip without length counts as finished at once, which also avoids dividing by zero.
        return clip->length > 0 ? mixer.Elapsed(layer) / clip->length : 1;
    }

    bool Holds(Transition::Condition& condition) {
        // The name is looked up on the first test only. An unknown one is created at 0, so
        // `When(name, false)` holds for a parameter nobody has set.
        if (condition.index < 0) condition.index = IndexOf(condition.parameter);
        const float value = parameters[condition.index].value;
        using enum Transition::Test;
        switch (condition.test) {
            case Trigger:
            // Both read the value alike. They differ in what follows: a trigger is used up by the
            // transition and may re-enter the playing state.
            case Set: return value != 0;
            case Clear: return value == 0;
            case Equals: return value == condition.value;
            case Above: return value > condition.value;
            case Below: return value < condition.value;
        }
        return false;
    }

    static bool IsTrigger(const Transition::Condition& condition) {
        return condition.test == Transition::Test::Trigger;
    }

    bool IsDue(Transition& transition, int layer) {
        if (!std::ranges::all_of(transition.conditions, [&](auto& condition) { return Holds(condition); }))
            return false;
        // Conditions without an exit time ignore the clock, and a transition with neither waits
        // for 1. With `AtExitTime(0.5f)` on a 2 second clip, the conditions count only once 1
        // second has been played.
        const bool timed = transition.exitTime || transition.conditions.empty();
        return !timed || NormalizedTime(layer) >= transition.exitTime.value_or(1);
    }

    // Transitions from any state go before the state's own, each group in the order it was added,
    // and the first one due wins. The layer must have a current state.
    Transition* DueTransition(int index) {
        Layer& layer = layers[index];
        for (Transition& transition : layer.fromAny) {
            if (!IsDue(transition, index)) continue;
            const bool reenters = transition.target == layer.current->clip.name;
            // Without this, a boolean that stays true would restart its state on every step.
            if (!reenters || std::ranges::any_of(transition.conditions, IsTrigger)) return &transition;
        }
        for (Transition& transition : layer.current->transitions) {
            if (IsDue(transition, index)) return &transition;
        }
        return nullptr;
    }

    // Makes `state` current and starts its clip, then tells the listeners. Entering the state that
    // is already playing is a full restart with both events.
    void Enter(State& state, int layer, float fade, float normalizedTime = 0) {
        // Read before the mixer starts the new clip; afterwards it would describe that one.
        const float reached = NormalizedTime(layer);
        State* left = std::exchange(layers[layer].current, &state);
        // There is nothing to fade from on a layer's first state. `normalizedTime` is a share of
        // the clip: 0.5 of a 2 second clip starts at 1 second.
        mixer.Start(layer, state.clip, state.clip.loop, left ? fade : 0, normalizedTime * state.clip.length);
        if (owner && owner->object) Journal::Note(Journal::Kind::Motion, *owner->object, "state", state.clip.name);
        if (left) left->onExit(reached);
        // The exit listener may have entered another state or hidden the object. This state is
        // then no longer current and must not announce itself.
        if (layers[layer].current == &state) state.onEnter();
    }

    void EnterIdleLayers() {
        hasRun = true;
        // The size is read again on each round because a listener may add layers.
        for (int index = 0; index < std::ssize(layers); ++index) {
            const Layer& layer = layers[index];
            // Only layers without a current state are entered, so one that is playing is left
            // alone. An entry name that matches no state fails here.
            if (!layer.current && !layer.states.empty()) Enter(Require(layer.entry, index), index, 0);
        }
    }

    float SpeedOf(const State& state) {
        return state.speed * (state.speedParameter.empty() ? 1 : Named(state.speedParameter).value);
    }

    void Advance(int layer, float seconds) {
        if (layers[layer].current) mixer.Advance(layer, seconds, SpeedOf(*layers[layer].current));
        // A cue may have hidden the object.
        if (!layers[layer].current) return;
        const Transition* transition = DueTransition(layer);
        if (!transition) return;
        // The indexes are all valid, since a transition is due only after each of its conditions
        // has been tested. Triggers are merely marked, so that the layers still to come can see
        // them.
        for (const auto& condition : transition->conditions) parameters[condition.index].spent |= IsTrigger(condition);
        Enter(Require(transition->target, layer), layer, transition->fade);
    }

    // Only after every layer has had its turn, so that one trigger can move several.
    void ClearSpentTriggers() {
        for (Parameter& parameter : parameters) {
            if (std::exchange(parameter.spent, false)) parameter.value = 0;
        }
    }

    // Forgets the states without sending exit events; the next enable or step enters the entry
    // states anew. A float set to 2 before the first run and to 5 later is 2 again.
    void StartOver() {
        for (int index = 0; index < std::ssize(layers); ++index) {
            layers[index].current = nullptr;
            mixer.Stop(index);
        }
        for (Parameter& parameter : parameters) parameter.value = parameter.initial;
    }
};

Animator::Animator() : machine(std::make_unique<Machine>()) {
    machine->owner = this;
}

void Animator::NoteParameter(const char* kind, std::string_view parameter, float value, bool changed) const {
    if (!changed || !Journal::IsListening() || !object) return;
    Journal::Note(Journal::Kind::Motion, *object, kind, std::string(parameter), value);
}
// Defined here because the unique pointer needs the complete `Machine` to delete it.
Animator::~Animator() = default;

Animator::State& Animator::AddState(Clip clip, int layer) {
    Machine::Layer& owner = machine->LayerAt(layer);
    // Has to come before the clip is moved into the state, which may leave its name empty.
    if (owner.entry.empty()) owner.entry = clip.name;
    State& state = owner.states.emplace_back();
    state.clip = std::move(clip);
    return state;
}

Animator::State& Animator::GetState(std::string_view name, int layer) {
    return machine->Require(name, layer);
}

bool Animator::HasState(std::string_view name, int layer) const {
    return machine->Find(name, layer) != nullptr;
}

void Animator::SetEntryState(std::string name, int layer) {
    machine->LayerAt(layer).entry = std::move(name);
}

Animator::Transition& Animator::FromAny(std::string state, int layer) {
    Transition& transition = machine->LayerAt(layer).fromAny.emplace_back();
    transition.target = std::move(state);
    return transition;
}

void Animator::SetTrigger(std::string_view parameter) {
    Machine::Parameter& trigger = machine->Named(parameter);
    NoteParameter("trigger", parameter, 1, true);
    trigger.value = 1;
    // A trigger raised again by a listener, after a transition took it in the same step, is a new
    // one and must outlast the clearing.
    trigger.spent = false;
}

void Animator::ResetTrigger(std::string_view parameter) {
    machine->Named(parameter).value = 0;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // The old value is compared before `Set` overwrites it, so setting the same value again is not
    // noted.
    NoteParameter("bool", parameter, value ? 1 : 0, GetBool(parameter) != value);
    machine->Set(parameter, value ? 1 : 0);
}

void Animator::SetInteger(std::string_view parameter, int value) {
    NoteParameter("int", parameter, static_cast<float>(value), GetInteger(parameter) != value);
    machine->Set(parameter, static_cast<float>(value));
}

void Animator::SetFloat(std::string_view parameter, float value) {
    NoteParameter("float", parameter, value, GetFloat(parameter) != value);
    machine->Set(parameter, value);
}

bool Animator::GetBool(std::string_view parameter) const {
    return GetFloat(parameter) != 0;
}

int Animator::GetInteger(std::string_view parameter) const {
    return static_cast<int>(GetFloat(parameter));
}

float Animator::GetFloat(std::string_view parameter) const {
    // Reading an unknown parameter adds it with the value 0, even though this method is const.
    return machine->Named(parameter).value;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    NoteParameter("play", state, normalizedTime, true);
    // Cuts over without a fade. The request is noted in the journal even if no such state exists.
    if (State* found = machine->Find(state, layer)) machine->Enter(*found, layer, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    NoteParameter("play", state, 0, true);
    if (State* found = machine->Find(state, layer)) machine->Enter(*found, layer, seconds);
}

void Animator::SetLayerWeight(int layer, float weight) {
    machine->mixer.SetWeight(layer, weight);
}

const std::string& Animator::CurrentState(int layer) const {
    const Machine::Layer& asked = machine->LayerAt(layer);
    // A layer that has not started, or was reset by hiding, answers with the state it will start
    // in.
    return asked.current ? asked.current->clip.name : asked.entry;
}

float Animator::NormalizedTime(int layer) const {
    return machine->NormalizedTime(layer);
}

void Animator::OnEnable() {
    Roster<Animator>::Join(this);
    // After a mere disable the layers still have their states and carry on from there; after
    // hiding, they start again.
    machine->EnterIdleLayers();
    machine->mixer.Apply();
}

void Animator::OnDisable() {
    Roster<Animator>::Leave(this);
    // Tells hiding from disabling: only an inactive object resets its states and parameters.
    if (!object->IsActive()) machine->StartOver();
}

void Animator::Advance() {
    NoteParameter("speed", {}, speed, std::exchange(machine->speedHeard, speed) != speed);
    const float seconds = speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    machine->EnterIdleLayers();
    // Lower layers go first, and layers added by a listener on the way still get their turn.
    for (int layer = 0; layer < std::ssize(machine->layers); ++layer) machine->Advance(layer, seconds);
    machine->ClearSpentTriggers();
    // A cue or listener may have destroyed or hidden the object. Moving or posing it now would
    // undo the reset that hiding brings.
    if (!IsAlive() || !object->IsActive()) return;
    // Root motion comes from the bottom layer alone, and from the state it has after any
    // transition in this step.
    if (const State* state = applyRootMotion ? machine->LayerAt(0).current : nullptr) {
        // Both speeds count. With an animator speed of 1, a state speed of 1.5 and a step of 0.1
        // seconds, a velocity of 2 moves the object by 0.3.
        const float played = seconds * machine->SpeedOf(*state);
        object->Translate(state->clip.rootVelocity * played);
        object->Rotate(kUp * (state->clip.rootTurnRate * played));
    }
    machine->mixer.Apply();
}

}  // namespace tolvo
