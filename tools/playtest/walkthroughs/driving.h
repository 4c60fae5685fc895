// How a player works the sticks of the machines.
#pragma once

#include "playtest/player.h"

namespace tolvo::playtest {

// Where a finger pushes the stick of that name so far, each way from -1 to 1.
Vec2 OnStick(const Player& player, std::string_view stick, Vec2 push);
// Holds the stick where `push` says, frame by frame, and lets go when `done`.
void Steer(Player& player, std::string_view stick, const std::function<Vec2()>& push,
           const std::function<bool()>& done);
void Push(Player& player, std::string_view stick, Vec2 push, const std::function<bool()>& done);

}  // namespace tolvo::playtest
