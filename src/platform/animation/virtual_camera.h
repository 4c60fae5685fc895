// Shots for one real camera. A `VirtualCamera` is a pose and a lens that draws nothing; the `CameraBrain` on the real
// camera takes the live one of highest priority, the newest among equals, and glides over whenever that changes.
// So showing a virtual camera cuts to it, and hiding it goes back.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {

class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60;

    Ref<Object> follow;
    Vec3 followOffset;  // In world space.
    float damping = 0;  // About the seconds it lags behind what it follows.
    Ref<Object> lookAt;
    Vec3 lookOffset;

    // The shake channel: 0 is still, and 1 sways the view by about a degree.
    float shakeAmplitude = 0;
    float shakeFrequency = 1;  // 1 is about two sways a second.

private:
    friend class CameraBrain;
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Track();
    Shot CurrentShot() const;

    Vec3 velocity;
    float shakePhase = 0;
    bool placed = false;
};

// Goes on the object that carries the `Camera`. With no live virtual camera it leaves that camera alone.
class CameraBrain : public Component {
public:
    Ref<VirtualCamera> Current() const { return current; }
    bool IsBlending() const { return blendLeft > 0; }

    float blendTime = 2;

private:
    void LateUpdate() override;
    void SwitchTo(Ref<VirtualCamera> next);
    void Take(const VirtualCamera::Shot& shot);

    Ref<VirtualCamera> current;
    VirtualCamera::Shot from;
    float blendLeft = 0;
    bool hasRun = false;
};

}  // namespace tolvo
