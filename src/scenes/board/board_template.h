// The match-3 board with everything on it: camera, juice stall, goals, cells, boosters, HUD and dialogs. It stands at
// the world's origin, fills the screen and draws nothing but its own layers, so it can be put into any scene. The scene
// supplies the puzzle's sound and music players; one that derives a component from `match3::BoardHost` gets the wins.
#pragma once

#include "platform/scene/scene.h"

namespace tolvo::scenes {

// Where a guest of the board, such as an animal, can stand and be seen: on `art::puzzle::kPuzzleLayer`, and about
// `kBoardGuestHeight` tall.
inline constexpr Vec3 kBoardGuestSpot{-2.2f, -4.85f, -3};
inline constexpr float kBoardGuestHeight = 1.15f;

// A `Template`. Overlays go under its child "Canvas" (480 x 854), below "Canvas/Dialogs".
Node BoardTemplate(Place place);

// Makes the two players, unless earlier ones are still there.
void PuzzleAudio(Scene& scene);

// The scene "GamePlay".
void BuildGamePlay(Scene& scene);

}  // namespace tolvo::scenes
