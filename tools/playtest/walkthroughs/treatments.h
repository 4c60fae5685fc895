// The gestures of the treatment games, for their walkthroughs and for tests that stop half-way.
#pragma once

#include "playtest/player.h"

namespace tolvo::playtest {

// Puts a finger down on a tool that follows it, and moves it until the tool shows over `target`. The finger stays down.
void BringTool(Player& player, Ref<Object> tool, Ref<Object> target);
// Moves the finger that is down by as much as it takes to bring the tool to a point of the screen.
void SteerTool(Player& player, Ref<Object> tool, Vec2 target);
// Presses in the middle of the screen and drags by that many pixels. The finger stays down.
void PullBy(Player& player, Vec2 offset);

// Each of these ends with the finger lifted.
void AttachPullTool(Player& player);
void SuckUpMites(Player& player);

}  // namespace tolvo::playtest
