// Sits on a particle system and reports, once a frame, that its particles reach an object with one of the tags.
// The system's `contacts` must include that object's layer.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tolvo::rescue {

class ParticleCollision : public Component {
public:
    void OnParticleContact(Ref<Object> other) override;

    Event<> onParticleCollision;
    std::vector<std::string> _tags;
};

}  // namespace tolvo::rescue
