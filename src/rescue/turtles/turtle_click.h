// A turtle on its back, which one press flips, and the counter that waits for them all.
// The turtle's object is upright at Euler (180, 0, 0), so its model hangs upside down below it.
#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/event.h"

namespace tolvo {
class Animator;
}

namespace tolvo::rescue {

class TurtleClick : public Component, public PointerHandler {
public:
    void OpenAndWalk();
    void Swim();
    void WaterSound();

    Ref<Object> anim;  // Shown at the flip.
    Event<> onFlipped;
    bool done = false;

private:
    void Start() override;
    void OnPointerDown(const PointerEvent&) override;

    Ref<Animator> _animator;
};

class TurtlesCounter : public Component {
public:
    void IncreaseCount();

    Event<> onComplete;
    int total = 0;
    int current = 0;
    bool done = false;
};

}  // namespace tolvo::rescue
