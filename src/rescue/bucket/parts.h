// The moving parts of the bucket truck, and the targets that its buckets are steered into.
// Requests run from -1 to 1, and the parts ease towards them. Bounds are (minimum, maximum).
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tolvo::shell {
class WheelScript;
}

namespace tolvo::rescue {

class GameControl;

// Slides along world x and z. It eases to a stop just past a bound.
class PartMovementScript : public Component {
public:
    // Its x is the request along world x, and its y the request along world z.
    void MovePart(Vec3 movement);
    // Drops what pushes beyond a bound, and lets the wheels turn only if x does not.
    Vec2 ClampPosition(float x, float y);

    std::vector<Ref<shell::WheelScript>> wheels;
    Vec2 boundsX;
    Vec2 boundsZ;
    float lerpSpeed = 1;
    float speed = 1;
    float speedFactorX = 0;
    float speedFactorZ = 0;

private:
    void Update() override;

    float movementSpeedX = 0;
    float movementSpeedZ = 0;
};

// Tilts the boom about its own x axis, where negative is up, and keeps the bucket level.
class PartRotationScript : public Component {
public:
    void MovePart(float rotation) { speedFactor = rotation; }
    void ClampAngles();

    Vec2 boundsX;
    float speed = 1;
    float lerpSpeed = 1;
    Ref<Object> bucketHandleTransform;
    float speedFactor = 0;

private:
    void Update() override;

    float rotationSpeed = 0;
};

// Reports once, when the bucket is inside it and near its centre.
class TargetScript : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    Ref<GameControl> gameControl;
    Ref<Object> bucketTransform;
    int targetNumber = 1;
    float boxDistance = 0.25f;
    bool insideTarget = false;

private:
    void Update() override;
};

}  // namespace tolvo::rescue
