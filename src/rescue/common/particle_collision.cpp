/*
 * Filters particle contacts by exact tag, logs each one either way, and raises the event for
 * matches only.
 */
#include "rescue/common/particle_collision.h"

#include "platform/services/log.h"

namespace tolvo::rescue {

void ParticleCollision::OnParticleContact(Ref<Object> other) {
    const bool counts = std::ranges::find(_tags, other->tag) != _tags.end();
    Log("Particles {} {}", counts ? "hit" : "passed", other->name);
    if (counts) onParticleCollision();
}

}  // namespace tolvo::rescue
