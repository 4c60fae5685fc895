// Points joined by threads, which go slack but do not stretch: what cloth and rope are made of. It steps on its own,
// once a frame, so that its pinned points never trail behind the objects that hold them.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/collider.h"

class btSoftBody;
struct btSoftBodyWorldInfo;

namespace tolvo::physics {

class SoftBody {
public:
    struct Pin {
        int point;
        Vec3 position;
    };
    struct Surroundings {
        std::span<const Pin> pins;
        std::span<const Ref<CapsuleCollider>> obstacles;
        float gravityScale = 1;
        float damping = 0;
    };

    explicit SoftBody(const std::vector<Vec3>& points);
    ~SoftBody();

    void Link(int a, int b, float length);
    void Step(float seconds, const Surroundings& surroundings);
    Vec3 Point(int index) const;
    std::vector<Vec3> Points() const;

private:
    void Slacken();
    void KeepOutOf(const CapsuleCollider& capsule);

    std::unique_ptr<btSoftBodyWorldInfo> air;
    std::unique_ptr<btSoftBody> body;
    std::vector<float> lengths;
};

}  // namespace tolvo::physics
