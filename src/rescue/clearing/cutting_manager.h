// The chainsaw clearing: a press sends the saw to the next branch, and a release calls it back. After the second
// branch the camera moves to its second viewpoint, and the last branch wins the level.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::shell {
class LevelThree;
}

namespace tolvo::rescue {

class ChainsawController;

class CuttingManager : public Component {
public:
    // The newest.
    static inline Ref<CuttingManager> instance;

    void CutBranch();
    bool IsCleared() const { return currentBranch > std::ssize(branches); }

    Ref<ChainsawController> chainsawController;
    std::vector<Ref<Object>> branches;
    Ref<Object> cameraTransform;
    Ref<Object> cameraPoint2;
    Ref<shell::LevelThree> levelThree;
    float camSpeed = 1;
    int currentBranch = 1;  // Counted from 1.
    bool camAnimationPlaying = false;
    bool disableControls = false;

private:
    void OnCreate() override { instance = this; }
    void Update() override;
    void AnimateCamera();
    void MoveCamera();
};

}  // namespace tolvo::rescue
