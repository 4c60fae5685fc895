// A tranquilliser dart in flight. It has no collider: it arrives when its distance from the target, in whole units,
// starts to grow. The last dart of a level puts the animal to sleep and opens the treatment scene.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/scene.h"

namespace tolvo {
class Animator;
}

namespace tolvo::capture {

class BulletScript : public Component {
public:
    using Death = Event<>;
    // The last dart has hit.
    static inline Death OnDeath;

    void RayTargetting();
    void Hit(Ref<Object> target);
    void ResetAnimal();
    void ChangeRotation() {}

    bool lastbullet = false;
    Ref<Object> cam;
    Ref<Object> bulletObj;
    Ref<Object> bulletTrans;
    float rotationSpeed = 0;  // Degrees a second.

    // From the sniper.
    Ref<Object> targetTrans;
    Ref<Object> orignalBulletObj;  // The dart that stays in the animal.

private:
    void Update() override;
    void KnockOut(const Ref<Object>& target);
    Routine Shoot();
    Routine Animations();
    Routine LoadScene();
    void DeathAnim();
    void CameraMove();
    void SetCameraPosition();

    Ref<Animator> anim;
    SceneLoad asyncOperation;
    bool hitFlag = false;
    bool lastHit = false;
    bool levelCompleteFlag = false;
    bool isFollowing = false;
    float lastDistance = 2'000'000;
};

}  // namespace tolvo::capture
