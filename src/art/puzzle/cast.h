// The puzzle's characters: jointed cut-outs about 1.7 units tall, standing on their origin. They share one frame and
// the clips "idle", "walk", "win", "eat", "hit", "die", "jump" and "dance", and start out idling. "normal",
// "walking" and "eating" are "idle", "walk" and "eat" again, for a character that is driven by those names.
#pragma once

#include "art/puzzle/collage.h"
#include "platform/animation/clip_player.h"

namespace tolvo::art::puzzle {

enum class Role { Monkey, Panda, Bunny, Fox, Mouse, PolarBear, Dog, Penguin, Cat, Girl };
enum class Tool { Mallet, Rocket, Skateboard };

inline constexpr float kWinSeconds = 1.2f;

// Each returns the skeleton, which is on the character's own new object.
Ref<Skeleton2D> Character(Place place, Role role, std::string sortingLayer, int order = 0);
// A booster's character, centred on its origin. Its clip "animation" strikes halfway through `seconds`.
Ref<Skeleton2D> BoosterCharacter(Place place, Tool tool, float seconds, std::string sortingLayer, int order);
// The head that looks out of a cell, with "idle" and "smile".
Ref<Skeleton2D> Cow(Place place);

}  // namespace tolvo::art::puzzle
