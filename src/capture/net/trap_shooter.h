// The net gun that three games share. After a cut-scene, a press raises the scope, a drag aims and the release fires.
// What the shot meets decides the level: the right animal wins it, the wrong one loses it, and all else is a free miss.
#pragma once

#include <string_view>

#include "platform/scene/node.h"

namespace tolvo {
class Animator;
class Camera;
class DragCamera;
struct RayHit;
}  // namespace tolvo

namespace tolvo::capture {

class TrapShooter : public Component {
public:
    void RaycastFromZoomedCameraAndFire();

    Template netPrefab;
    Ref<Object> mainCameraObj;  // Where a net starts.
    Ref<Object> snippingPanelObj;
    Ref<Object> onBoardingObj;
    Ref<Object> gunTrans;
    Ref<Object> targetAnimalTrans;

    bool canShhotFlag = false;  // The scope is up, and a release fires.
    bool levelCompleteFlag = false;
    bool levelFailFlag = false;

protected:
    struct Rules {
        float cutSceneTime;
        std::string_view winTag;
        std::string_view failTag;
        float netImpulse;
    };
    explicit TrapShooter(Rules ownRules) : rules(ownRules) {}

    // The object with the aiming camera and its drag camera.
    virtual Ref<Object> Scope() const { return mainCameraObj; }
    virtual void OnCutSceneOver() = 0;
    virtual Routine EnableSnipping();
    virtual void OnScopeUp() {}
    virtual void OnShot() {}
    // `decisive` for a net that will win or lose the level.
    virtual Vec3 ImpulseTowards(Vec3 from, Vec3 point, bool decisive) const;
    virtual Routine DisableSnipping();
    virtual void LevelComplete() = 0;
    // Turns the net, sets the failure going, and returns what the net will wrap.
    virtual Ref<Object> NetWrongAnimal(const Ref<Object>& net, const RayHit& hit) = 0;

    void ShowScope();
    void DropScope();
    void WidenView();

    static constexpr float kOverlayTime = 0.1f;
    Ref<Animator> gunAnim;
    Ref<DragCamera> dragCamera;
    bool zoomFlag = false;  // From the press until the gun is armed again.

private:
    void Start() override;
    void Update() override;
    Routine CutScene2();

    Rules rules;
    Ref<Camera> cam;
    bool isCutCompFlag = false;
};

}  // namespace tolvo::capture
