// One of the ropes that pin the crocodile. It parts, once, when a blade tagged "Player" touches its collider.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {
class Animator;
class MeshRenderer;
}  // namespace tolvo

namespace tolvo::rescue {

class CrocodileRope : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<Object> ropeOpenAnim;     // Shown `ropeAimDelay` after the cut.
    Ref<MeshRenderer> ropeBlend;  // Blend shape 0 is the cut.
    float ropeAimDelay = 0.4f;
    Ref<Animator> anim;  // Disabled until the last rope sets it running.
    bool lastFlag = false;

private:
    Routine FallOpen();
};

}  // namespace tolvo::rescue
