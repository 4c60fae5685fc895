// A shot seen from a camera that rides on it. It advances a fixed distance each frame and must travel towards +z.
// Its two events freeze whatever moves while it flies, and release it after the impact.
#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/event.h"

namespace tolvo {
class Camera;
}

namespace tolvo::capture {

class BulletController : public Component {
public:
    static inline Event<> stopForwardMovement;
    static inline Event<> resumeForwardMovement;
    // The animation speed of all that is frozen.
    static constexpr float kSlowMotion = 0.05f;

    void InitializeBullet(const RayHit& target);
    void TurnOnStunParticle();

    Ref<Camera> bulletCamera;
    Ref<Camera> mainCamera;
    Ref<Camera> gunCamera;
    Ref<Object> tigerStunParticles;  // Optional.
    Ref<Object> bulletTransform;
    float rotationSpeed = 0;  // Degrees a second.
    float forwardSpeed = 0;   // Units a frame.
    float camDistance = 0;    // Short of the target, along z, where the camera stays behind.
    float endCamFOV = 15;

private:
    void Update() override;
    void Strike();
    Routine EndBulletSequence();

    RayHit hit;
    bool hasHit = false;
    bool camDetached = false;
};

}  // namespace tolvo::capture
