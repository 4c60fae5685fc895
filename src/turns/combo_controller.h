// What a booster does to the cell it is dropped on, timed to its character's animation. The caller holds the board for
// the `time` that comes back. A hole, an empty cell or a busy piece is refused, and `time` is then left alone.
#pragma once

#include "board/fwd.h"

namespace tolvo::match3 {

enum class BoosterType { BREAKER, COLUMN_BREAKER, ROW_BREAKER };

namespace ComboController {

// The characters' clip and its length for each booster. The blow lands half-way through.
inline constexpr std::string_view animationName = "animation";
inline constexpr float breakerAniamationTime = 0.5f;
inline constexpr float columnBreakerAniamationTime = 0.7f;
inline constexpr float rowBreakerlAniamationTime = 1;

// `skeleton` may be empty.
// The row booster's parent object sweeps to the right edge, and stays there.
bool ActiveCombo(BoosterType type, Ref<Grid> grid, Ref<Skeleton2D> skeleton, float& time);
bool ActiveBreakerCombo(Ref<Grid> grid, Ref<Skeleton2D> skeleton, float& time);
bool ActiveColumnBreakerCombo(Ref<Grid> grid, Ref<Skeleton2D> skeleton, float& time);
bool ActiveRowBreakerCombo(Ref<Grid> grid, Ref<Skeleton2D> skeleton, float& time);

}  // namespace ComboController

}  // namespace tolvo::match3
