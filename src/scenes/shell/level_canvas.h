// The template of the level canvas, and the measures that other screens need to line up with it.
// Scenes get the canvas through `LevelStage`.
#pragma once

#include "platform/scene/node.h"

namespace tolvo::shell {
class CollectAnim;
}

namespace tolvo::scenes {

inline constexpr int kLevelCanvasOrder = 100;
// The row of the level number, the wallet and the corner buttons, from the top of the screen.
inline constexpr float kTopRow = -44;
inline constexpr float kCornerButtonSize = 58;

Node LevelCanvas(Place place);

// The title of the reward panel. A completion stage shows it a moment early, in the same place.
Node RescuedRibbon(Place canvas);
// Coins that burst from a point, given from the canvas's centre, and fly to `wallet`.
Ref<shell::CollectAnim> CoinBurst(Place canvas, Vec2 from, Ref<Object> wallet);

}  // namespace tolvo::scenes
