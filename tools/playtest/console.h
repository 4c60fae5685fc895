// The playtest tool's line commands: one in, one line of JSON out. Positions here are window pixels from the top left,
// as in a screenshot. Outside scripts depend on these forms, so add to them but change none.
#pragma once

#include <string>

#include "playtest/player.h"

namespace tolvo::playtest {

std::string Execute(Player& player, const std::string& line);

}  // namespace tolvo::playtest
