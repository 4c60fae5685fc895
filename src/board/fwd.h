// The board's classes by name alone, for headers that only hold handles to them.
#pragma once

#include <vector>

#include "platform/scene/ref.h"

namespace tolvo {
class Skeleton2D;
class SpriteRenderer;
}  // namespace tolvo

namespace tolvo::match3 {

class Conveyor;
class GamePlayController;
class Grid;
class MapController;
class Popsicle;
class Portal;
class Tile;

using Cells = std::vector<Ref<Grid>>;

}  // namespace tolvo::match3
