// The movements that the goal characters, and the items flying to them, have in common.
// Positions are in the world, where the screen is ten units high around the origin.
#pragma once

#include <string_view>

#include "platform/animation/clip_player.h"
#include "platform/tween/tween.h"

namespace tolvo::match3 {

// These play on the skeleton of `character`, and leave a clip that is already playing alone.
// The first answers whether it started the clip.
bool PlayClip(Ref<Object> character, std::string_view clip, bool loop);
void PlayClipThenIdle(Ref<Object> character, std::string_view clip, bool loop);

Tween WalkTo(Ref<Object> character, Vec3 position, float speed);
// Out of the picture to the left, at the given height.
void WalkOff(Ref<Object> character, float height);

// Along a curve that swings out to a random side.
Tween FlyInArc(Ref<Object> item, Vec3 start, Vec3 end, float seconds);

}  // namespace tolvo::match3
