// A state machine over clips. A builder adds states and the transitions between them; the logic sets parameters:
//     animator->AddState(idle);                              // the first state of a layer is where it starts
//     animator->AddState(fire).Then("Idle");                 // states are named after their clips
//     animator->FromAny("Fire").OnTrigger("fire");
// A parameter that no transition reads is kept but does nothing, and a trigger and a boolean of one name are the same
// parameter. Disabled, it freezes and keeps its triggers; hidden and shown again, it starts over. A layer whose first
// state has just been entered has already posed its objects, so nothing is seen in its rest pose.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/animation/clip.h"
#include "platform/scene/event.h"

namespace tolvo {

class Animator : public Component {
public:
    // With no condition it is taken when its state's clip has played through.
    class Transition {
    public:
        Transition& OnTrigger(std::string parameter);  // Taking it clears the trigger.
        Transition& When(std::string parameter, bool value = true);
        Transition& WhenEquals(std::string parameter, int value);
        Transition& WhenAbove(std::string parameter, float value);
        Transition& WhenBelow(std::string parameter, float value);
        // Not before this much of the clip has played; 1 is all of it.
        Transition& AtExitTime(float normalizedTime = 1);
        Transition& Fade(float seconds);  // 0.15 unless set.

    private:
        friend class Animator;
        enum class Test { Trigger, Set, Clear, Equals, Above, Below };
        struct Condition {
            std::string parameter;
            Test test = Test::Set;
            float value = 0;
            int index = -1;  // Of the parameter, once it has been looked up.
        };

        std::string target;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float fade = 0.15f;
    };

    class State {
    public:
        Transition& To(std::string state);
        // Goes on to `state` at the end of the clip.
        State& Then(std::string state, float fade = 0.15f);

        Clip clip;
        float speed = 1;
        std::string speedParameter;  // A float parameter that multiplies `speed`, if one is named.
        Event<> onEnter;
        Event<float> onExit;  // With the normalised time it had reached.

    private:
        friend class Animator;
        std::list<Transition> transitions;
    };

    Animator();
    ~Animator() override;

    // References to states and transitions stay good. Higher layers override what they write.
    State& AddState(Clip clip, int layer = 0);
    State& GetState(std::string_view name, int layer = 0);
    bool HasState(std::string_view name, int layer = 0) const;
    void SetEntryState(std::string name, int layer = 0);
    // From whichever state is playing. Only a trigger re-enters the state that is playing already.
    Transition& FromAny(std::string state, int layer = 0);

    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    void SetBool(std::string_view parameter, bool value);
    void SetInteger(std::string_view parameter, int value);
    void SetFloat(std::string_view parameter, float value);
    bool GetBool(std::string_view parameter) const;
    int GetInteger(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;

    // An unknown state is ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    void SetLayerWeight(int layer, float weight);
    const std::string& CurrentState(int layer = 0) const;
    // Goes on past 1.
    float NormalizedTime(int layer = 0) const;

    float speed = 1;  // Survives hiding.
    bool applyRootMotion = false;
    bool unscaledTime = false;

private:
    friend void Animation::Step();

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void NoteParameter(const char* kind, std::string_view parameter, float value, bool changed) const;

    struct Machine;
    std::unique_ptr<Machine> machine;
};

}  // namespace tolvo
