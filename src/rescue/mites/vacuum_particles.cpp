/*
 * The emitter is refitted and the velocities are rewritten after each frame's updates, so changed
 * settings take effect while the stream flows.
 */
#include "rescue/mites/vacuum_particles.h"

#include "platform/time/time.h"

namespace tolvo::rescue {

void VacuumParticles::OnEnable() {
    partSys = object->Get<ParticleSystem>();
    FitEmitter();
    partSys->Play();
}

void VacuumParticles::OnDisable() {
    if (!partSys) return;
    partSys->Stop();
    partSys->Clear();
}

void VacuumParticles::LateUpdate() {
    FitEmitter();
    // Particles at or behind the mouth go first, because VelocityAt divides by z.
    std::erase_if(partSys->particles, [](const Particle& particle) { return particle.position.z <= 0; });
    for (Particle& particle : partSys->particles) particle.velocity = VelocityAt(particle.position);
}

void VacuumParticles::FitEmitter() {
    partSys->settings.origin = kForward * shapeZ;
    partSys->settings.radius = shapeRad;
    // This is the travel time: 10 units at 5 a second give 2 seconds.
    partSys->settings.lifetime = Vec2(shapeZ / suctionVel);
}

Vec3 VacuumParticles::VelocityAt(Vec3 position) const {
    const float wobble = std::pow(position.z / shapeZ, uDEccentricity);
    const Vec2 sway = sinMultiplier * glm::sin(sinFrequency * static_cast<float>(Time::Now()) + position.z);
    // The middle term aims at the origin: from (1, 0, 5) it steers by -0.2 sideways for each unit
    // forward.
    return Vec3(sway * wobble - Vec2(position) / position.z, -1) * suctionVel;
}

}  // namespace tolvo::rescue
