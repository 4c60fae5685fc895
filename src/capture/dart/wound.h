// The paw that a trap closes on: a trigger on an object named "Wound". Once caught, an animal named "Bear" is held
// by its paws and tugs with its body, and one named "Tiger" strains harder and softer by turns.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {
class Animator;
}

namespace tolvo::capture {

class Wound : public Component {
public:
    void Trap();
    void StartIK();
    void StopIK();
    void Blend();
    void MeshOn() {}

    Ref<Object> animal;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool blendFlag = false;
};

}  // namespace tolvo::capture
