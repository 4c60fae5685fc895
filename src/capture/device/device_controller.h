// A suction device that the player drags onto a sleeping animal's sore spot. It sticks there, and any swipe then
// draws the infected part out. Its object has a body and a solid collider.
#pragma once

#include <string>

#include "platform/input/pointer.h"

namespace tolvo {
class Camera;
}

namespace tolvo::capture {

class DeviceController : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;
    void OnCollisionEnter(const Collision& collision) override;

    std::string infectedMaterialTag;

    bool movefree = true;
    bool removethepart = false;  // It has stuck, and waits for the swipe.
    bool runonce = false;

private:
    void Start() override;
    void Update() override;
    Vec3 Under(Vec2 pointer) const;
    Routine StickToInfectedArea(float duration, Vec3 endposition, Ref<Object> localtrans);

    Ref<Camera> cam;
    Vec3 screenPoint;
    Vec3 offset;
};

}  // namespace tolvo::capture
