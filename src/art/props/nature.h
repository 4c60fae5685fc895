// Trees, plants and stones, as shapes that stand on the origin. Trees are 5 to 6 units tall; scale them to suit.
// A different `seed` gives a different specimen.
#pragma once

#include "art/props/prop.h"

namespace tolvo::art {

// `Far` has about a quarter of the triangles of `Near`; `Hero` is for a prop in the middle of the picture.
enum class Detail { Far, Near, Hero };

Shape RoundTree(Color leaves = paint::kLeaf, int seed = 0, Detail detail = Detail::Hero);
Shape Poplar(Color leaves, Detail detail = Detail::Hero);
Shape Pine(Color needles, bool snowy, Detail detail = Detail::Hero);
Shape Acacia(Color leaves, Detail detail = Detail::Hero);
Shape Palm(Color leaves, Detail detail = Detail::Hero);
Shape BambooClump(Color stalks, int seed = 0, Detail detail = Detail::Hero);
Shape Cactus(Detail detail = Detail::Hero);
// A ball of leaves around the origin, for trees of a scene's own making.
Shape Foliage(Color leaves, float radius, int seed = 0, Detail detail = Detail::Hero);

// About one unit tall.
Shape Bush(Color leaves = paint::kLeaf, int seed = 0, Detail detail = Detail::Hero);
Shape Fern(Color leaves);
Shape Rock(Color stone = paint::kStone, int seed = 0, Detail detail = Detail::Hero);
// Lies along x, centred on the origin.
Shape Log(float length, float radius, Detail detail = Detail::Hero);
Shape Stump(float radius, float height, Detail detail = Detail::Hero);

// About 0.3 units tall.
Shape GrassTuft(Color grass);
Shape Flower(Color petals);
Shape Mushroom(Color cap);

// About three units long, centred on the origin, shaded by its own colours: show it unlit.
Shape Cloud(Color color, int seed = 0);

}  // namespace tolvo::art
