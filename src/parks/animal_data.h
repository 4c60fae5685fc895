// The animals of the feeding park, which the park and the bowl game both read. The acquired ones are its leading rows.
// It lasts for the whole run and is not saved, so a new name is kept until the game ends.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace tolvo::parks {

struct AnimalList {
    int animalId = 0;
    std::string animalName;
    // Child 0 of the model is the effect of its hunger, and child 1 that of an upgrade.
    Template animalSlot;
    bool isAcquired = false;
};

class AnimalData : public Component {
public:
    std::vector<AnimalList> animals;
    bool newAnimalAcquired = false;

private:
    void OnCreate() override { object->KeepAcrossScenes(); }
};

}  // namespace tolvo::parks
