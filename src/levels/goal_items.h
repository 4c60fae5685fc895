// The things that a level can ask for, by the names under which cleared pieces travel to the goals.
// Sprite and effect tables of the goals are in the order of these lists.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

namespace tolvo::match3 {

inline constexpr std::array<std::string_view, 6> kColorItems{"blue", "green", "orange", "purple", "red", "yellow"};
inline constexpr std::array<std::string_view, 5> kObjectItems{"honey", "muffin", "cow", "coconut_2", "yogurt"};

// The name's place in `names`, or -1; and the sprite at that place, or none.
int IndexOfItem(std::string_view name, std::span<const std::string_view> names);
Sprite SpriteNamed(std::string_view name, std::span<const std::string_view> names, const std::vector<Sprite>& sprites);

// Which of `stages` equal steps `done` out of `total` has reached, from 0; -1 while there is nothing to show.
int FillStage(int done, int total, int stages);

}  // namespace tolvo::match3
