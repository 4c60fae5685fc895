// The saw of the chainsaw clearing. It flies to the pose that `pointIndex` names, with the camera leaning after it,
// and cuts a branch once it has spent `maxTime` seconds there, over any number of presses.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::rescue {

class ChainsawController : public Component {
public:
    static constexpr int kFirstBranchOfSecondView = 3;

    void ResetPoint() { pointIndex = 0; }
    void PointIndex(int value) { pointIndex = value; }
    // Pins the saw to its pose for the camera's move; letting go marks that move as done.
    void StickToPosition(bool value);
    bool IsCutting() const { return pointIndex > 0 && IsAtPose(); }

    std::vector<Ref<Object>> points;  // The rest pose, then one for each branch.
    Ref<Object> cameraTransform;
    Ref<Object> cameraPoint1;
    Ref<Object> cameraPoint2;
    float movementSpeed = 1;
    float maxTime = 3;
    float camMoveDistance = 1.5f;
    int pointIndex = 0;
    float timer = 0;
    bool staticPos = false;
    bool camAnimationDone = false;

private:
    void Update() override;
    bool IsAtPose() const { return Approximately(object->Position(), points.at(pointIndex)->Position()); }
    Vec3 CameraAim() const;
    void Saw();
};

}  // namespace tolvo::rescue
