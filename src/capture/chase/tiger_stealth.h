// A predator that creeps up on its target at a pace that changes at random, and halts once it is close.
// It only sets the float "Speed" on its animator, whose clips move the animal.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::capture {

class TigerStealth : public Component {
public:
    void ChangeSpeed();

    Ref<Object> target;
    float targetDistance = 5;
    float minSpeed = 0.2f;
    float maxSpeed = 0.4f;

private:
    void Start() override { ChangeSpeedLater(); }
    void ChangeSpeedLater();
};

}  // namespace tolvo::capture
