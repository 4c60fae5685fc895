// The horseshoe's way onto the hoof: `ShoeEaseIn` slides it into view, `HorseShoeHandler` lets the finger drag it and
// glides it home, and `ShoePlacement` is the trigger on the hoof that tells one from the other.
#pragma once

#include <string>

#include "platform/render/camera.h"
#include "rescue/hoof/scale_animation.h"

namespace tolvo::rescue {

class HorseShoeHandler : public Component {
public:
    void StartPlacing() { animate = true; }

    Ref<Object> shoePlacementTransform;
    Ref<Camera> myCamera;
    Ref<ScaleAnimation> scaleAnimation;
    // The shoe follows only between these fractions of the screen and their mirror image.
    Vec2 normalizedScreenBounds{1, 1};
    float movementSpeed = 1;
    float shoeAnimationSpeed = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FollowFinger();
    void Glide();

    Vec2 offset;
    bool drag = false;
    bool animate = false;
};

class ShoeEaseIn : public Component {
public:
    void StartMoving() { move = true; }

    Ref<Object> target;
    float speed = 10;

private:
    void Start() override;
    void Update() override;

    Ref<HorseShoeHandler> handler;
    bool move = false;
};

class ShoePlacement : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;

    std::string shoeTag = "Shoe";
};

}  // namespace tolvo::rescue
