// A square of cloth held by four objects, one at each corner. While enabled it is simulated each frame, slides over
// the capsules it was given and gives its shape to the `MeshRenderer` on its object.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"

namespace tolvo {

namespace physics {
class SoftBody;
}

class Cloth : public Component {
public:
    // In world space, row by row; empty until it has been enabled for a frame.
    std::vector<Vec3> Points() const;

    // These three count when it is enabled. The corners go round the square; one that is destroyed lets go.
    std::array<Ref<Object>, 4> corners;
    float size = 2;  // Of a side, when spread out.
    int cells = 10;  // Along a side.

    std::vector<Ref<CapsuleCollider>> capsuleColliders;
    float gravityScale = 1;
    float damping = 0.03f;

private:
    void OnDisable() override;
    void LateUpdate() override;
    void Weave();
    void Drape() const;

    std::shared_ptr<physics::SoftBody> fabric;
};

}  // namespace tolvo
