// The campaign's tables as the logic wants them: task sets with their pictures, and the animal list with its models.
// All of it is made from assets/campaign/levels.json.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/safari_animals.h"
#include "shell/tasks.h"

namespace tolvo::scenes {

// Icons are names in assets/pictures/icons.
shell::Tasks TaskSet(std::string label, const std::vector<std::string>& icons);
// One for each level, and last the one that the redesigned levels share.
std::vector<shell::Tasks> CampaignTaskSets();
std::shared_ptr<shell::SafariAnimals> CampaignAnimals();

// The height at which a species, seen from the front at a slant, just fills a frame of this size.
float HeightToFit(std::string_view species, Vec2 frame);

}  // namespace tolvo::scenes
