// Lifts the dart sniper onto the watch tower on the fifth level of each world. It moves the listed objects, turns on
// the opening camera and sets the limits of the aim; level 54 has a tower of its own.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tolvo {
class DragCamera;
}

namespace tolvo::shell {

class ElevatorController : public Component {
public:
    // Sets the vertical limits, and the tower's horizontal ones.
    static void SetLimits(Ref<DragCamera> camera, float minY, float maxY);

    std::vector<Ref<Object>> objects;
    std::vector<Vec3> objectsTransforms;  // A local position for each of `objects`.
    Ref<DragCamera> dragCam;
    Ref<Object> watchTower;  // May be empty.
    Ref<Object> CutSceneCam;
    bool isElevator = false;

private:
    void Start() override;
    void SetUpTower();
    void SetUpTigerTower();
};

}  // namespace tolvo::shell
