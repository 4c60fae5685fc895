// The car of the forklift yard, and the zones and the ground that judge what becomes of it.
// The forklift and its forks are tagged "Player", and the car "Car".
#pragma once

#include <string>

#include "platform/scene/object.h"

namespace tolvo::rescue {

// Knows whether it rests on the forks, and shows the hint to back away once it is lifted clear.
class Lifter_Car : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    bool isloaded = false;
    float y = 0;  // The height above which it is clear.

private:
    void Start() override;
    void Update() override;
};

// The goal if it waits for "Player", and a place where the car is lost if it waits for "Car".
class PannelActivator : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;

    std::string tagOfCollider;

private:
    void Start() override;

    Ref<Lifter_Car> lifter_Car;
};

// Ends the game when the car lands on its roof.
class Forklift_Ground : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

// Fastens the car that enters it to the forks.
class triggerscript : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace tolvo::rescue
