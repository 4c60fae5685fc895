// A net shot from the net gun. It opens as it nears the point that was aimed at, stops there, brings down its target
// if it has one, and is gone three seconds later.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {
class Animator;
}

namespace tolvo::capture {

class NetController : public Component {
public:
    Ref<Animator> anim;

    // From the shooter.
    Ref<Object> target;
    Vec3 hitPos;  // The origin means that it has nowhere to go.
    bool voidHitFlag = false;

private:
    void Start() override;
    void Update() override;
    void Lock();

    float targetDistance = 0;
};

}  // namespace tolvo::capture
