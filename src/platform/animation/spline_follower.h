// Carries its object along a path in its parent's space at an even speed, facing the way it goes.
#pragma once

#include "platform/base/spline.h"
#include "platform/scene/object.h"

namespace tolvo {

class Animator;

class SplineFollower : public Component {
public:
    SplineFollower(Spline route, float unitsPerSecond) : path(std::move(route)), speed(unitsPerSecond) {}

    Spline path;
    float speed;
    float distance = 0;  // Along the path; set it to choose where to start.
    bool follow = true;
    bool loop = true;  // Else it stops at the end.
    // Optional: it then slows and freezes with this animator, so that feet never slide.
    Ref<Animator> pacedBy;

private:
    void OnEnable() override { TakePlace(); }
    void Update() override;
    void TakePlace();
};

}  // namespace tolvo
