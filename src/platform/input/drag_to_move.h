// Slides its object with any finger, wherever that finger is, in the plane that faces the camera.
// The object never leaves the screen. Touches that began on the interface are ignored.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {

class Camera;

class DragToMove : public Component {
public:
    Ref<Camera> camera;  // Empty means the main camera.
    float sensitivity = 1;
    float screenMargin = 20;  // Pixels.

private:
    void Update() override;
};

}  // namespace tolvo
