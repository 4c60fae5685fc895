// How a player aims in the capture games: with the finger down, sliding until the mark is under the sight.
#pragma once

#include "playtest/player.h"

namespace tolvo::playtest {

inline constexpr Vec2 kThumbRest{270, 330};

// The middle of the collider with this tag, or of the trunk of the animal that it belongs to.
Vec3 MiddleOf(std::string_view tag);
// Presses and waits until the view through a scope is up.
void RaiseScope(Player& player);
// Slides the finger until the middle of the view has settled on the mark.
void AimScope(Player& player, const std::function<Vec3()>& mark);
// Raises the scope, aims at the first collider with this tag and lets go.
void ShootAt(Player& player, std::string_view tag);
// Presses, and slides the helicopter's crosshair onto the mark.
void AimCrosshair(Player& player, const std::function<Vec3()>& mark);

}  // namespace tolvo::playtest
