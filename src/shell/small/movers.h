// Small components that turn or move their object every frame. Angles are degrees.
// None of them holds a rule of the game.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {
class Camera;
}

namespace tolvo::shell {

// Keeps a camera on its subject for the first four seconds of a scene.
class CutsceneController : public Component {
public:
    Ref<Camera> _cam;
    Ref<Object> bearLookat;
    bool scene1 = false;

private:
    void Start() override;
    void Update() override;
    Routine Watch();
};

class LookAt : public Component {
public:
    void lookat() { object->LookAt(target->Position()); }

    Ref<Object> target;

private:
    void Update() override { lookat(); }
};

// Spins about its own x axis, easing towards the speed it is given.
class WheelScript : public Component {
public:
    void RotateWheel(float rot) { rotationSpeed = rot; }
    void TriggerRotation(bool rot) { rotate = rot; }

    float lerpSpeed = 1;
    float rotationSpeedX = 1;  // Degrees a second for each unit of speed.
    float rotationSpeed = 0;
    float speed = 0;
    bool rotate = true;

private:
    void Start() override;
    void Update() override;
};

// Moves forward by its animator's "Speed", in units a frame.
class MotionImp : public Component {
    void Update() override;
};

// Keeps the world rotation that it started with.
class RotationController : public Component {
    void Start() override { rotation = object->Rotation(); }
    void Update() override { object->SetRotation(rotation); }

    Quat rotation = kNoRotation;
};

class RotationControllerMud : public Component {
public:
    // Rolls with this frame's sideways travel of the pointer.
    void DragMe();

    float Rotspeed = 0;
};

}  // namespace tolvo::shell
