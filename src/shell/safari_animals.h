// The campaign's animals in the order they are rescued: entry n belongs to level n.
// The reward panel and the parks make their models from it.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace tolvo::shell {

struct Animals {
    std::string name;
    Template animalPrefab;    // For the care centre.
    Template lCanimalPrefab;  // For the reward panel: it stays where it is put, and fits that panel's camera.
};

struct SafariAnimals {
    std::vector<Animals> animals;
};

}  // namespace tolvo::shell
