// Watches what lies under the centre of the camera on its object. Empty sky changes nothing, and what it last saw
// outlasts the scene.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::capture {

class Crosshair : public Component {
public:
    static inline bool HitTarget = false;  // It rests on a collider tagged "target".
    static inline Vec3 targetPos;          // Where the last such collider's object stood.

private:
    void Update() override;
};

}  // namespace tolvo::capture
