// The pictures of what lies under and around the pieces, one unit to a cell: layers, colour floors, popsicles and the
// frame. Each further layer of ice is whiter and each further cracker darker.
#pragma once

#include <vector>

#include "art/puzzle/collage.h"

namespace tolvo::art::puzzle {

// From one to three layers.
Sprite Cracker(int layers);
Sprite Ice(int layers);
// Named "_red" and so on.
Sprite ColorFloor(int color);
// With their pivots at the bottom left: one cell square, and one by two.
Sprite SquarePopsicle();
Sprite TallPopsicle();
// Fruit hides a popsicle, so these go over the fruit: a band around its cells, and a badge that says what it is.
Sprite PopsicleBand(Vec2 cells);
Sprite PopsicleBadge();
// Outer corners, inner corners and edges, each clockwise from the top left or the top.
std::vector<Sprite> FramePieces();

}  // namespace tolvo::art::puzzle
