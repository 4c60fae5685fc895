// One level's checklist: an icon for each task, in the order they are finished.
// The level canvas and the feeding game's display both show these.
#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace tolvo::shell {

struct Tasks {
    std::string levelName;
    std::vector<Sprite> taskImg;
    std::vector<Sprite> SelectedImages;  // The same icons, highlighted.
    bool activeAllTasks = false;
};

}  // namespace tolvo::shell
