// Turns the particle system on its object, which must work in local space, into a stream of air that is drawn in along
// the object's z axis. It flows only while this component is enabled.
#pragma once

#include "platform/render/particle_system.h"

namespace tolvo::rescue {

class VacuumParticles : public Component {
public:
    float suctionVel = 5;
    float shapeZ = 10;  // How far in front of the nozzle the stream begins.
    float shapeRad = 1;
    float uDEccentricity = 2;  // The higher, the sooner the wobble dies down.
    Vec2 sinFrequency{1, 1};
    Vec2 sinMultiplier{1, 1};

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void FitEmitter();
    Vec3 VelocityAt(Vec3 position) const;

    Ref<ParticleSystem> partSys;
};

}  // namespace tolvo::rescue
