// A rope that hangs and swings from its pins. It starts straight between two points, is simulated each frame and
// gives its shape to the `LineRenderer` on its object.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider.h"

namespace tolvo {

namespace physics {
class SoftBody;
}

// Holds one place of the rope on its object, while enabled. A pin without a target holds that place where it is.
class RopePin : public Component {
public:
    explicit RopePin(float place = 0, Ref<Object> followed = {}) : along(place), target(followed) {}

    float along;  // 0 is the rope's start, 1 its end.
    Ref<Object> target;
};

class Rope : public Component {
public:
    Rope(Vec3 from, Vec3 to) : start(from), end(to) {}

    // In world space; empty until it has been enabled for a frame.
    std::vector<Vec3> Points() const;

    // These four count when it is enabled. The points are in the object's own space.
    Vec3 start;
    Vec3 end;
    float slack = 1.1f;  // Its length, as a multiple of the distance between the two.
    int segments = 16;

    std::vector<Ref<CapsuleCollider>> capsuleColliders;
    float damping = 0.03f;

private:
    void OnDisable() override;
    void LateUpdate() override;
    void Lay();

    std::shared_ptr<physics::SoftBody> strand;
};

}  // namespace tolvo
