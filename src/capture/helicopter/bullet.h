// A dart from the helicopter, tagged "bullet": a body that flies straight to the point it was aimed at. Only the
// first thing it touches counts, and if it gets there without touching anything that matters, it has missed.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::HeliShooting {

class Bullet : public Component {
public:
    void Spawn(Vec3 target);
    void BulletHitChaser() { Freeze(); }
    void BulletHitEscaper() { Freeze(); }
    // Does nothing once it has hit something.
    void Miss();
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Object> cameraTransform;
    Ref<Object> rotatingTransform;
    bool canMove = false;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Freeze();

    Vec3 targetPosition;
    bool arrived = false;
};

// The ground, tagged "ground", which swallows the darts that hit it.
class Ground : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace tolvo::HeliShooting
