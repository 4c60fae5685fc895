// The cloth-net catch: a press raises the scope, and the release throws a net at where the crosshair last saw the
// animal. The net closes once it has come near with the crosshair on the animal. A miss only costs time.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace tolvo {
class Animator;
class Body;
class Camera;
class CapsuleCollider;
class Cloth;
class NavAgent;
}  // namespace tolvo

namespace tolvo::capture {

class Net;

class GamePlay : public Component {
public:
    void EnableSnipping();
    void DisableSnipping();
    void InstantiateNet();
    void Shoot();
    void CatchLogic();
    void LC();
    void Restart();

    std::vector<Ref<Object>> target;     // The first is the point that the net must reach.
    std::vector<Ref<Object>> bonesStop;  // Where each corner comes to rest.
    std::vector<Ref<CapsuleCollider>> col;
    float NetOpeningDistance = 0;
    Ref<NavAgent> Lion;
    Ref<Animator> LionAnimator;
    Template net;
    Ref<Object> netParent;
    Ref<Object> Gun;  // Where a net starts.
    Ref<Object> gun;  // The model.
    Ref<Camera> cam;
    Ref<Camera> cutSceneCam;
    Ref<Object> SnipperPannel;
    Ref<Animator> fadePannel;
    Ref<Object> dummyLionObj;
    Ref<Object> instruction;

    bool levelComplete = false;
    bool isInput = true;
    bool isSnip = false;  // The scope is up, and a release throws.

private:
    void OnCreate() override { StartRoutine(CutScene()); }
    void Update() override;
    Routine CutScene();
    Routine ClickedAnimation();
    Routine DeClickedAnimation();
    Routine ThrowDelay();
    Routine Fade();

    Ref<Net> tempNet;
    std::vector<Ref<Object>> bones;
    std::vector<Ref<Body>> bonesRB;
    Ref<Cloth> cloth;
    bool reached = false;
    int netsThrown = 0;
};

}  // namespace tolvo::capture
