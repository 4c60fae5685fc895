// The target of a bullet-camera level. It slows while the shot flies, ticks the task when it lands, falls asleep and
// opens the treatment scene.
#pragma once

#include "platform/scene/scene.h"

namespace tolvo {
class Animator;
}

namespace tolvo::capture {

class AnimalAnimatorControl : public Component {
public:
    void BulletStarted();
    void BulletHit();

    Ref<Object> stunParticle;
    Ref<Object> fadePanel;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Tranquilize();
    Routine LoadScene();

    Ref<Animator> myAnim;
    SceneLoad asyncOperation;
};

}  // namespace tolvo::capture
