// Flies the helicopter's camera after its target, closing a share of the gap each frame. It keeps the heading it was
// placed with, and stops when the game is lost.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::HeliShooting {

class CameraFollow : public Component {
public:
    Ref<Object> target;
    float smoothSpeed = 0.125f;
    Vec3 positionOffset;
    float rotationOffsetX = 0;  // The pitch, in degrees.

private:
    void Update() override;
};

}  // namespace tolvo::HeliShooting
