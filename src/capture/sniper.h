// The shot cycle that every tranquilliser rifle shares: a press raises the scope, a release fires through its centre,
// and the rifle then reloads with input locked. A miss costs nothing. What a hit does is up to each kind of sniper.
#pragma once

#include <string_view>

#include "platform/scene/node.h"

namespace tolvo {
class Animator;
class Camera;
struct RayHit;
namespace ui {
class Text;
}
}  // namespace tolvo

namespace tolvo::shell {
class AnimalCounter;
}

namespace tolvo::capture {

class Sniper : public Component {
public:
    virtual void EnableSnipping();
    void RaycastFromZoomedCameraAndFire();
    virtual void DisableZoomCamera();
    virtual void Assignment();
    Routine DisableOnBoarding();
    void SetUIDarts(int number);
    void Restart();

    Ref<Object> ZoomedCamera;
    Ref<Object> Snipper;  // Its first child is the animated rifle.
    Ref<Animator> handSniperAnim;
    Ref<Object> SnipperPannel;
    Ref<Object> OnBoardingPannel;
    Ref<ui::Text> levelText;
    Ref<Object> lookobjpos;
    Template uiDarts;
    Ref<Object> DartsGrid;
    Ref<ui::Text> dartCounterTxt;
    Ref<shell::AnimalCounter> animalcounter;  // Nothing reads its list.

    bool firstLevelCompleted = false;
    bool drag = false;  // The scope is up, and a release fires.
    bool disablecontrols = false;

protected:
    static constexpr float kShadowDistance = 100;
    static constexpr float kZoomOutTime = 0.5f;

    void Update() override;
    // Locks the controls, lowers the scope and labels the level.
    void Prepare();
    void GiveControl();
    // For those that let a finger held through the reload bring the scope straight back.
    void RaiseAgainIfHeld();
    // Moves `moved` sideways and up or down until it is in line with the look point.
    void LineUp(const Ref<Object>& moved) const;

    virtual bool TakesInput() const;
    virtual std::string_view TargetTag() const { return "Animal"; }
    virtual Ref<Object> RaisedRifle() const { return Snipper; }
    virtual void OnPress() {}
    virtual void OnScopeUp() = 0;
    virtual void OnHit(const RayHit& hit) = 0;
    virtual void OnFired() {}
    virtual void OnScopeDown() = 0;
    virtual void OnReloaded() = 0;

    bool lookAtFlag = false;
    int dartIndex = 0;
    int dartI = 0;

private:
    Routine ClickedAnimation();
    Routine FireAnimation();

    int shotsFired = 0;
};

}  // namespace tolvo::capture
