// A log that the finger picks up and carries over a surface, and that drops when it is let go.
#pragma once

#include "platform/input/pointer.h"

namespace tolvo {
class Body;
}

namespace tolvo::rescue {

class PickAndThrow : public Component, public PointerHandler {
public:
    bool underControl = false;
    LayerMask effctiveLayer = 0;
    float moveSpeed = 10;
    Vec3 posOffset;

private:
    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent&) override;

    Ref<Body> rb;
};

}  // namespace tolvo::rescue
