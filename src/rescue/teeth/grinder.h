// The dentist's tool. It follows the finger at a distance, clings to the tooth under it and faces into it, and works on
// what it last touched: it knocks off tartar tagged "Pieces", and later fills the object named "Filling Parent".
#pragma once

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "rescue/mites/vacuum_particles.h"

namespace tolvo::rescue {

class Grinder : public Component {
public:
    static inline Ref<Grinder> Instance;

    void OffTrack();
    void SetBrushCoordinates(Vec3 pos, Quat rot);

    Ref<SpriteRenderer> targetArea;
    LayerMask layers = kAllLayers;
    float movementSpeed = 1;
    float rotationSpeed = 1;
    Ref<Camera> camera1;
    Ref<ParticleSystem> drops;
    Ref<VacuumParticles> vacuumParticles;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void Update() override;

    void Work();
    void KnockOff(Ref<Object> piece);
    void FollowFinger();

    Vec2 offset;
    Ref<Object> touched;
    bool hitFlag = false;
    bool drag = false;
    Quat initialRotation;
    float tempEValue = 0;  // How far the drops have died down.
};

}  // namespace tolvo::rescue
