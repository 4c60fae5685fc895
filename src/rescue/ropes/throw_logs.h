// A log that flies off when it is pressed, once that has been allowed; its `Outline` is on exactly while it is.
// It goes by tweens to `target`, or by its body with a push. Each one ticks a task.
#pragma once

#include "platform/input/pointer.h"
#include "platform/physics/body.h"
#include "platform/scene/event.h"

namespace tolvo::rescue {

class ThrowLogs : public Component, public PointerHandler {
public:
    void Allow(bool state);

    bool allow = false;
    bool tween = false;
    Vec3 forceDirection;
    ForceMode forceMode = ForceMode::Impulse;
    Event<> onThrowEvents;
    Ref<Object> target;

private:
    void Start() override;
    void OnPointerDown(const PointerEvent&) override;
    void Toss();
    void Push();

    Ref<Body> rb;
};

}  // namespace tolvo::rescue
