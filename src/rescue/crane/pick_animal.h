// On the crane's hook: takes up the animal that it touches, lets it go over the drop place, and ends the level.
// The waiting animal and the carried one are two objects, of which one shows at a time.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tolvo {
class Animator;
class Camera;
}  // namespace tolvo

namespace tolvo::shell {
class LevelThree;
}

namespace tolvo::rescue {

class ElephantController : public Component {
public:
    void PlayElephantWin();

    Ref<Animator> elephantAnimator;
    Ref<Object> objectivePanel, shadow, saddle;
};

class PickAnimal : public Component {
public:
    static inline bool DropPlease = false;

    // Whether the animal hangs on the hook as the level opens, which it does in one test variant.
    bool StartsLoaded() const;
    bool IsCarrying() const { return pickableObject->IsActiveSelf() && !DropPlease; }
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<Object> pickableObject;  // Its first child is the sling.
    Ref<Object> controls, arrowObj, confetee;
    Ref<Camera> joyStickCam;
    Ref<shell::LevelThree> levelThree;
    std::vector<Ref<Animator>> _anim;
    bool horseLiftFlag = false;
    // Only on the elephant's level.
    Ref<ElephantController> elephantAnimController;
    Ref<Object> projectionObject, dustParticles;

private:
    void Start() override;

    void PreLoadedHorse();
    void PickUp(Ref<Object> waiting);
    void LetGo();
    Routine Complete();
    void FreeElephant();
    void PlayConfette();
    Routine TogglePanelAfterWait(Ref<Object> panel, bool status, float seconds);

    Ref<Camera> mainCam;
};

}  // namespace tolvo::rescue
