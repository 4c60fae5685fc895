// Seeded random taps, drags, holds and back keys, to shake out what no walkthrough does.
// It acts through the console's commands, so that a run which fails can be repeated by piping them back in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/player.h"

namespace tolvo::playtest {

// Stops early at a failure, and leaves no finger down. Returns the commands that it gave.
std::vector<std::string> Monkey(Player& player, float seconds, std::uint64_t seed);

}  // namespace tolvo::playtest
