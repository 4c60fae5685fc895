// The tower crane. Sideways on its one stick swings the jib, and up and down winds the cable.
// The cable's length is its object's y scale, and the hook's height its own local y.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {
class AudioSource;
}

namespace tolvo::ui {
class Joystick;
}

namespace tolvo::rescue {

class CraneLifter_Hook;

class CraneLifter_Controller : public Component {
public:
    // Each is (minimum, maximum).
    static constexpr Vec2 kYawRange{-105, 3};
    static constexpr Vec2 kCableRange{0.03f, 1.31f};
    static constexpr Vec2 kHookRange{-15.84f, 2.67f};
    static constexpr float kHoistSpeed = 4.5f;

    static inline bool isComplete = false;

    // For a range around zero. The result is in 0..360.
    static float ClampAngle(float angle, float from, float to);

    void SafariBtn();
    void Restart();
    // Moves the hook alone, at `hookSpeed` and within a range of its own.
    void MoveHook();

    Ref<Object> body;
    Ref<Object> trolley;
    Ref<Object> hook;
    float rotateSpeed = 0;
    float trolleySpeed = 5;
    float hookSpeed = 0;
    Ref<ui::Joystick> hookJoystick;
    Ref<AudioSource> craneAudio;
    bool isMoving = false;

private:
    void Start() override;
    void Update() override;

    void MoveTrolley();
    void RotateBody();
    void PullClear();
    void Drop();

    Ref<CraneLifter_Hook> hookController;
};

// A feeler on the load. When it touches an obstacle, the crane stops swinging and winds the load up by itself.
class Dodge : public Component {
public:
    static inline bool isDodge = false;

    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace tolvo::rescue
