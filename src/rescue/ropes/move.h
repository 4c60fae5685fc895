// Slides its object over the ground with the finger's travel, within bounds on its local x and z.
// A pixel counts as a world unit, scaled down by the frame time and `speed`.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::rescue {

class Move : public Component {
public:
    void Perform(bool state) { perform = state; }
    void Restart();
    // The other way to move: towards the ground point under the finger.
    void MoveObject2();

    float speed = 10;
    float x1 = 0;
    float x2 = 0;
    float z1 = 0;
    float z2 = 0;
    Vec3 targetPos;
    bool isMoving = false;
    bool perform = false;

private:
    void Update() override;
    void AimAtGround();
    void MoveObject();
    void KeepInBounds();

    Vec2 deltaPositon;
};

}  // namespace tolvo::rescue
