// The felling saw, which takes its cutting pose on a press and its rest pose on release. Both poses are local, so
// the scene carries the saw through the trunk by moving their common parent.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::rescue {

class ChainSawMachine : public Component {
public:
    // These only set `targetPos`.
    void MoveToTheLeft();
    void MoveToTheRight();

    Ref<Object> startPosition;
    Ref<Object> cutStartPosition;
    Vec2 clampingPos;  // The bounds of `targetPos.z`.
    Vec3 targetPos;

private:
    void Start() override;
    void Update() override;
    void TakePose(Ref<Object> pose);
    void AimAside(float step);
};

}  // namespace tolvo::rescue
