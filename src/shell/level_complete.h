// Endings that a scene wires up without code of its own. `LevelComplete` ticks the last task and goes on to the
// completion scene; `WinEvents` only ticks; `DialogueThankyou` lets the animal say a word.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tolvo {
class Animator;
}

namespace tolvo::shell {

class LevelComplete : public Component {
public:
    // Loads "Level3" two seconds later.
    void LevelClear();
    void LoadLevel();

    Event<> onCompleteEvents;
    Ref<Object> confetti;
    Ref<Object> tyre;  // If there is one it falls, by its collider and body.
    Ref<Animator> girafeeAnim;
};

// Ticks a task each time it is enabled.
class WinEvents : public Component {
    void OnEnable() override;
};

// Shows one of the first three children of `dialogueParent`, at random, while it is enabled.
class DialogueThankyou : public Component {
public:
    Ref<Object> dialogueParent;
    int num = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvo::shell
