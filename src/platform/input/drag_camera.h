// Lets a drag turn or pan its object, within limits. It works from whatever pose the object has, so code may place
// the camera at any time, and it follows a finger that was already down when it was enabled.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {

class DragCamera : public Component {
public:
    struct Limits {
        float min = -1e9f;
        float max = 1e9f;
    };

    // `Turn`: x is local yaw and y local pitch (positive looks down), in -180..180 degrees; the view follows the
    // finger. `Pan`: x and y are the position along `panX` and `panY`; the world follows the finger.
    enum class Mode { Turn, Pan };

    Mode mode = Mode::Turn;
    Limits xLimits;
    Limits yLimits;
    Vec2 speed{0.05f, 0.05f};  // Degrees or units for a pixel of travel.
    Vec3 panX = kRight;
    Vec3 panY = kForward;
    float glide = 0;  // Seconds that it coasts for after a release.

private:
    void OnEnable() override;
    void Update() override;
    void Apply(Vec2 travel);

    Vec2 coasting;
};

}  // namespace tolvo
