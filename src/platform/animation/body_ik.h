// Bends an animated figure towards targets: first its body, then each arm so that the hand reaches its mark.
// It works on top of whatever the animation posed in this frame. A weight of 0 leaves that pose alone.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tolvo {

class BodyIK : public Component {
public:
    struct Effector {
        // For a hand, its parent and grandparent are the forearm and the upper arm.
        Ref<Object> bone;
        Ref<Object> target;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    Effector body;
    Effector leftHand;
    Effector rightHand;

private:
    struct AnimatedPose {
        Ref<Object> bone;
        Vec3 position;
        Quat rotation;
    };

    void Update() override { Unbend(); }
    void LateUpdate() override;
    void OnDisable() override { Unbend(); }
    void Unbend();
    void Remember(const Ref<Object>& bone);
    void Reach(const Effector& hand);

    std::vector<AnimatedPose> bent;
};

}  // namespace tolvo
