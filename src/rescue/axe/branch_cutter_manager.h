// The axe game. The axe swings while the finger is down, each blow that lands cuts one group of branches, and the
// last one frees the animal. The axe and its poses share a parent.
#pragma once

#include "rescue/axe/axe.h"

namespace tolvo {
class Animator;
class Camera;
class ParticleSystem;
}  // namespace tolvo

namespace tolvo::rescue {

class BranchCutterManager : public Component {
public:
    void HitCut();
    void ChangeCutPos() {}

    Ref<ParticleSystem> cuttingPar;
    Ref<ParticleSystem> confeteePar;
    Ref<Camera> cam;
    Ref<Object> axe;
    Ref<Animator> axeAnim;
    Ref<Animator> mooseAnim;
    std::vector<Ref<Branches>> branchesArray;
    std::vector<Ref<Object>> cutPos;
    Ref<Object> idlePos;
    // To the working pose, and back.
    float fMoveSpeed = 1;
    float fRotateSpeed = 1;
    float bMoveSpeed = 1;
    float bRotateSpeed = 1;
    int cuttingIndex = 0;
    int branchesIndex = 0;
    bool idleFlag = true;
    bool lCFlag = false;

private:
    void Start() override;
    void Update() override;
    void StartCutting();
    void StopCutting();
    void MoveToPoint();
    void Cutting();
    void LevelComplete();
    Routine LoadNextScene();
};

}  // namespace tolvo::rescue
