// Marks a model in the care centre with its animal's place in the campaign.
// It starts the animal's farewell when it walks into a trigger tagged "jungle".
#pragma once

#include "platform/scene/object.h"

namespace tolvo::parks {

class AnimalIndex : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;

    int index = 0;

private:
    bool reachedJungle = false;
};

}  // namespace tolvo::parks
